/*
 * Checks that a line given to RighePassaggiSuFlusso gets its newline and is flushed before
 * aggiungi returns. The stream writes to a buffer that copies its text aside when synced, so a
 * missing flush shows as missing text.
 */
#include "forma/RighePassaggiSuFlusso.h"

#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <string>

namespace vantrelo {
namespace {

// Keeps apart what was only buffered and what a flush has handed on.
class BufferConScarico final : public std::stringbuf {
public:
    const std::string& scaricato() const { return scaricato_; }

protected:
    int sync() override {
        scaricato_ = str();
        return 0;
    }

private:
    std::string scaricato_;
};

TEST(RighePassaggiSuFlusso, OgniRigaEScaricataAppenaAggiunta) {
    BufferConScarico buffer;
    std::ostream flusso(&buffer);
    RighePassaggiSuFlusso passaggi(flusso);

    passaggi.aggiungi("arrivi\t= 10.000");
    EXPECT_EQ(buffer.scaricato(), "arrivi\t= 10.000\n");
    passaggi.aggiungi("");
    EXPECT_EQ(buffer.scaricato(), "arrivi\t= 10.000\n\n");
    // svuota takes back nothing already written: the next line follows the earlier ones.
    passaggi.svuota();
    passaggi.aggiungi("P(k = 0)\t= .050");
    EXPECT_EQ(buffer.scaricato(), "arrivi\t= 10.000\n\nP(k = 0)\t= .050\n");
}

} // namespace
} // namespace vantrelo
