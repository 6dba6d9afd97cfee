/*
 * Starts the application, creates its two forms and runs it; an exception escaping those steps
 * ends in an error display whose result becomes the exit code.
 */
#include "avvio/Applicazione.h"
#include "avvio/ErroreAvvio.h"
#include "avvio/SenzaSchermo.h"
#include "finestre/Informazion.h"
#include "finestre/MenuGE.h"
#include "piattaforma/LuogoLancio.h"

#include <exception>
#include <optional>

int main(int argc, char* argv[]) {
    // Without a platform Qt would abort while the application object is created.
    std::optional<vantrelo::AvvisoSenzaSchermo> senzaSchermo(std::in_place);
    // Declared outside the try block, so it still exists while the handlers below run.
    vantrelo::Applicazione Application(argc, argv);
    senzaSchermo.reset();
    try {
        Application.Initialize();
        Application.FormFactor().Orientations = {vantrelo::TScreenOrientation::Portrait};
        Application.CreateForm(vantrelo::MenuGEN);
        Application.CreateForm(vantrelo::Informazioni);
        Application.Run();
    } catch (const std::exception& errore) {
        // The lookup has to happen inside the handler: a recorded throw is erased when its error
        // object is destroyed.
        return vantrelo::MostraErroreApplicazione(vantrelo::IndirizzoDelLancio(errore));
    } catch (...) {
        // Without a std::exception there is no object to look up, so 0 is passed, the same value
        // as for an unplaced throw.
        return vantrelo::MostraErroreApplicazione(0);
    }
    return 0;
}
