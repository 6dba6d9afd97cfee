#include "avvio/Applicazione.h"
#include "avvio/ErroreAvvio.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"
#include "piattaforma/LuogoLancio.h"

#include <exception>

int main(int argc, char* argv[]) {
    vantrelo::Applicazione Application(argc, argv);
    try {
        Application.Initialize();
        Application.FormFactor().Orientations = {vantrelo::TScreenOrientation::Portrait};
        Application.CreateForm(vantrelo::MenuGEN);
        Application.CreateForm(vantrelo::Informazioni);
        Application.Run();
    } catch (const std::exception& errore) {
        return vantrelo::MostraErroreApplicazione(vantrelo::indirizzoDelLancio(errore));
    } catch (...) {
        return vantrelo::MostraErroreApplicazione(0);
    }
    return 0;
}
