// The resources of a Windows executable linked with assets/vantrelo.rc, read back from the
// PE file: through the system's own loader and version API, and through a reader of the
// version block written here, which also sees the order of the strings.
#include "LetturaVersione.h"
#include "VersioneVantrelo.h"

#include <array>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace vantrelo::test {
namespace {

// Each char is widened on its own, with no code page conversion, so the result names the right
// file only while the configured path is plain ASCII.
std::wstring percorsoProgramma() {
    const std::string percorso = VANTRELO_RISORSE_PERCORSO;
    return {percorso.begin(), percorso.end()};
}

// The executable mapped for its resources only: none of its code runs.
class ModuloDati {
public:
    // A failed load leaves the handle null instead of throwing; the fixture's SetUp turns that
    // into a test failure, and the destructor skips FreeLibrary.
    ModuloDati()
        : modulo_(LoadLibraryExW(percorsoProgramma().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    // The handle has one owner: a copy would call FreeLibrary on it a second time.
    ModuloDati(const ModuloDati&) = delete;
    ModuloDati& operator=(const ModuloDati&) = delete;
    ~ModuloDati() {
        if (modulo_ != nullptr) {
            FreeLibrary(modulo_);
        }
    }
    HMODULE get() const { return modulo_; }

    // Returns a view into the mapped module, not a copy, so the span is valid only while this
    // object lives. A resource that isn't found gives an empty span, which the tests have to check
    // before they index it.
    std::span<const std::uint8_t> risorsa(const wchar_t* nome, const wchar_t* tipo) const {
        HRSRC trovata = FindResourceW(modulo_, nome, tipo);
        if (trovata == nullptr) {
            return {};
        }
        HGLOBAL caricata = LoadResource(modulo_, trovata);
        const auto* inizio = static_cast<const std::uint8_t*>(LockResource(caricata));
        return {inizio, SizeofResource(modulo_, trovata)};
    }

    // Lists the names of all resources of one type, in enumeration order. A type with no resources
    // never reaches the callback and gives an empty list.
    std::vector<std::wstring> nomi(const wchar_t* tipo) const {
        std::vector<std::wstring> trovati;
        EnumResourceNamesW(
            modulo_, tipo,
            [](HMODULE, LPCWSTR, LPWSTR nome, LONG_PTR dati) -> BOOL {
                // The lambda has to become a plain function pointer, so it can't capture; the list
                // travels through the LONG_PTR argument instead.
                auto* elenco = reinterpret_cast<std::vector<std::wstring>*>(dati);
                // A resource is named by text or by a 16-bit number carried in the pointer itself.
                // The number must not be read as a string, so 1 is written as "#1".
                elenco->push_back(IS_INTRESOURCE(nome)
                                      ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(nome))
                                      : std::wstring(nome));
                // TRUE keeps the enumeration going; stopping here would hide a second resource
                // from the tests that expect exactly one.
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&trovati));
        return trovati;
    }

private:
    HMODULE modulo_;
};

class Risorse : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each maps the program afresh. A fatal
    // failure here keeps the test body from running with a null module.
    void SetUp() override { ASSERT_NE(modulo_.get(), nullptr) << GetLastError(); }
    ModuloDati modulo_;
};

// Reads two bytes, low byte first: 09 04 gives 0x0409. Working byte by byte needs no alignment,
// but there is no bounds check: the caller makes sure that posizione + 1 lies inside the span.
std::uint16_t parola(std::span<const std::uint8_t> byte, std::size_t posizione) {
    return static_cast<std::uint16_t>(byte[posizione] | (byte[posizione + 1] << 8));
}

// Low word first. The high word is made unsigned 32-bit before the shift, since it would otherwise
// be promoted to int and a value from 0x8000 up would reach the sign bit.
std::uint32_t doppiaParola(std::span<const std::uint8_t> byte, std::size_t posizione) {
    return parola(byte, posizione) | (std::uint32_t{parola(byte, posizione + 2)} << 16);
}

// ---------------------------------------------------------------------------------------
// The icon: one group, MAINICON, of one 48 x 48 image in 24 bits.

TEST_F(Risorse, MainIconHaUnaSolaImmagine48x48A24Bit) {
    EXPECT_EQ(modulo_.nomi(RT_GROUP_ICON), std::vector<std::wstring>{L"MAINICON"});
    EXPECT_EQ(modulo_.nomi(RT_ICON).size(), 1U);

    // GRPICONDIR: reserved, type 1 (icon), count; then 14-byte entries.
    const auto gruppo = modulo_.risorsa(L"MAINICON", RT_GROUP_ICON);
    // The exact size allows for one entry only, and makes the fixed offsets read below valid.
    ASSERT_EQ(gruppo.size(), 6U + 14U);
    EXPECT_EQ(parola(gruppo, 0), 0);
    EXPECT_EQ(parola(gruppo, 2), 1);
    EXPECT_EQ(parola(gruppo, 4), 1);
    const auto voce = gruppo.subspan(6);
    EXPECT_EQ(voce[0], 48); // width
    EXPECT_EQ(voce[1], 48); // height
    EXPECT_EQ(voce[2], 0);  // no palette
    EXPECT_EQ(parola(voce, 6), 24);
    // The entry's last word is the number of the RT_ICON resource that holds the pixels; it ties
    // the group to its image.
    const std::uint16_t identificativo = parola(voce, 12);

    // The image itself, a DIB: its header says the same.
    const auto immagine = modulo_.risorsa(MAKEINTRESOURCEW(identificativo), RT_ICON);
    ASSERT_GE(immagine.size(), sizeof(BITMAPINFOHEADER));
    // The entry also records the image's length in bytes, which must match the resource it points
    // to.
    EXPECT_EQ(doppiaParola(voce, 8), immagine.size());
    BITMAPINFOHEADER intestazione{};
    std::memcpy(&intestazione, immagine.data(), sizeof(intestazione));
    EXPECT_EQ(intestazione.biWidth, 48);
    EXPECT_EQ(intestazione.biHeight, 2 * 48); // the colours, then the AND mask
    EXPECT_EQ(intestazione.biBitCount, 24);
    EXPECT_EQ(intestazione.biCompression, static_cast<DWORD>(BI_RGB));

    // And the system makes an icon of it.
    HICON icona = static_cast<HICON>(LoadImageW(modulo_.get(), L"MAINICON", IMAGE_ICON, 48, 48, 0));
    EXPECT_NE(icona, nullptr);
    // Loaded without LR_SHARED, the icon belongs to this test, which has to destroy it.
    if (icona != nullptr) {
        DestroyIcon(icona);
    }
}

// ---------------------------------------------------------------------------------------
// The version block.

constexpr std::array<WORD, 4> versioneNumeri = {VANTRELO_VERSIONE_NUMERI};

// Reads the version data through the system API, which opens the program by path and doesn't use
// the fixture's module. Either call failing gives an empty vector.
std::vector<std::uint8_t> bloccoVersione() {
    const std::wstring percorso = percorsoProgramma();
    DWORD maniglia = 0;
    const DWORD dimensione = GetFileVersionInfoSizeW(percorso.c_str(), &maniglia);
    std::vector<std::uint8_t> blocco(dimensione);
    if (dimensione == 0 ||
        GetFileVersionInfoW(percorso.c_str(), 0, dimensione, blocco.data()) == 0) {
        return {};
    }
    return blocco;
}

TEST_F(Risorse, ParteFissaDellaVersione) {
    EXPECT_EQ(modulo_.nomi(RT_VERSION), std::vector<std::wstring>{L"#1"});
    std::vector<std::uint8_t> blocco = bloccoVersione();
    ASSERT_FALSE(blocco.empty());
    void* valore = nullptr;
    UINT dimensione = 0;
    // The path "\\" asks for the root, the fixed part. The pointer returned leads into blocco,
    // which must outlive its use.
    ASSERT_NE(VerQueryValueW(blocco.data(), L"\\", &valore, &dimensione), 0);
    ASSERT_EQ(dimensione, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fissa{};
    std::memcpy(&fissa, valore, sizeof(fissa));

    const DWORD alta = MAKELONG(versioneNumeri[1], versioneNumeri[0]);
    const DWORD bassa = MAKELONG(versioneNumeri[3], versioneNumeri[2]);
    EXPECT_EQ(fissa.dwSignature, 0xFEEF04BDU);
    EXPECT_EQ(fissa.dwFileVersionMS, alta);
    EXPECT_EQ(fissa.dwFileVersionLS, bassa);
    EXPECT_EQ(fissa.dwProductVersionMS, alta);
    EXPECT_EQ(fissa.dwProductVersionLS, bassa);
    EXPECT_EQ(fissa.dwFileFlagsMask, 0x3FU);
    EXPECT_EQ(fissa.dwFileFlags, 0U);
    EXPECT_EQ(fissa.dwFileOS, 0x4U);   // VOS__WINDOWS32
    EXPECT_EQ(fissa.dwFileType, 0x1U); // VFT_APP
    EXPECT_EQ(fissa.dwFileSubtype, 0U);
    EXPECT_EQ(fissa.dwFileDateMS, 0U);
    EXPECT_EQ(fissa.dwFileDateLS, 0U);
}

TEST_F(Risorse, VersioneDelProgetto) {
    // The numbers of the fixed part and the version strings say the same version.
    EXPECT_EQ(std::string(VANTRELO_VERSIONE_WINDOWS),
              std::to_string(versioneNumeri[0]) + "." + std::to_string(versioneNumeri[1]) + "." +
                  std::to_string(versioneNumeri[2]) + "." + std::to_string(versioneNumeri[3]));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // project version is a prefix, as 1.2.3 is of 1.2.3.0.
    EXPECT_EQ(std::string(VANTRELO_VERSIONE_WINDOWS).rfind(VANTRELO_VERSIONE, 0), 0U);
}

TEST_F(Risorse, UnaSolaTraduzione0409Codice1252) {
    std::vector<std::uint8_t> blocco = bloccoVersione();
    ASSERT_FALSE(blocco.empty());
    void* valore = nullptr;
    UINT dimensione = 0;
    ASSERT_NE(VerQueryValueW(blocco.data(), L"\\VarFileInfo\\Translation", &valore, &dimensione),
              0);
    // Four bytes are one pair of language and code page; a second translation would make it eight.
    ASSERT_EQ(dimensione, 4U);
    const std::span<const std::uint8_t> coppia(static_cast<const std::uint8_t*>(valore), 4);
    EXPECT_EQ(parola(coppia, 0), 0x0409);
    // 1252 is 0x04E4, so the pair 0x0409 and 1252 matches the string table's key, 040904E4.
    EXPECT_EQ(parola(coppia, 2), 1252);
}

// Widens char by char, which is right for ASCII text such as version numbers.
std::u16string inUtf16(const char* testo) {
    return {testo, testo + std::strlen(testo)};
}

TEST_F(Risorse, StringheDel040904E4NelLoroOrdine) {
    const auto byte = modulo_.risorsa(MAKEINTRESOURCEW(1), RT_VERSION);
    ASSERT_FALSE(byte.empty());
    const VoceVersione radice = LeggiVersione(byte);
    EXPECT_EQ(radice.chiave, u"VS_VERSION_INFO");
    // Fatal, because the next lines index both children.
    ASSERT_EQ(radice.figli.size(), 2U);
    EXPECT_EQ(radice.figli[0].chiave, u"StringFileInfo");
    EXPECT_EQ(radice.figli[1].chiave, u"VarFileInfo");

    const VoceVersione& tabelle = radice.figlio(u"StringFileInfo");
    ASSERT_EQ(tabelle.figli.size(), 1U);
    const VoceVersione& tabella = tabelle.figli.front();
    EXPECT_EQ(tabella.chiave, u"040904E4");

    const std::u16string versione = inUtf16(VANTRELO_VERSIONE_WINDOWS);
    const std::vector<std::pair<std::u16string, std::u16string>> attese = {
        {u"CompanyName", u"Gli autori di Vantrelo"},
        {u"FileDescription", u"Risolutore dei problemi di traffico di Vantrelo"},
        {u"FileVersion", versione},
        {u"InternalName", u"Vantrelo"},
        {u"LegalCopyright", u"\u00A9 2026 gli autori di Vantrelo"},
        {u"LegalTrademarks", u"Vantrelo\u2122 \u00E8 un marchio degli autori di Vantrelo"},
        {u"OriginalFilename", u"Vantrelo"},
        {u"ProductName", u"Vantrelo"},
        {u"ProductVersion", versione},
    };
    std::vector<std::pair<std::u16string, std::u16string>> lette;
    for (const VoceVersione& stringa : tabella.figli) {
        EXPECT_TRUE(stringa.testo);
        lette.emplace_back(stringa.chiave, stringa.valoreTesto());
    }
    // Comparing whole vectors catches a missing, extra or reordered string as well as a wrong
    // text.
    EXPECT_EQ(lette, attese);

    // The reader here and the system's agree.
    std::vector<std::uint8_t> blocco = bloccoVersione();
    for (const auto& [chiave, atteso] : attese) {
        const std::wstring percorso =
            L"\\StringFileInfo\\040904E4\\" + std::wstring(chiave.begin(), chiave.end());
        void* valore = nullptr;
        UINT caratteri = 0;
        // Fatal, so that a string the system can't find never leads to reading through a null
        // pointer below.
        ASSERT_NE(VerQueryValueW(blocco.data(), percorso.c_str(), &valore, &caratteri), 0);
        // wchar_t has 16 bits on Windows, so the system's text can be read as UTF-16 units.
        const auto* testo = static_cast<const char16_t*>(valore);
        EXPECT_EQ(std::u16string(testo), atteso);
    }
}

TEST(LetturaVersione, BloccoTroncatoDaErrore) {
    // The first word declares 0x40, or 64 bytes, where only 8 exist.
    const std::array<std::uint8_t, 8> troncato = {0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 'V', 0};
    EXPECT_THROW(LeggiVersione(troncato), std::runtime_error);
    // Here the declared length, 2, agrees with the data, but leaves no room for the rest of the
    // block's header.
    const std::array<std::uint8_t, 2> corto = {0x02, 0x00};
    EXPECT_THROW(LeggiVersione(corto), std::runtime_error);
}

// ---------------------------------------------------------------------------------------
// The manifest: the file of assets/, byte for byte, and what it has to say.

TEST_F(Risorse, ManifestoComeIlFile) {
    EXPECT_EQ(modulo_.nomi(RT_MANIFEST), std::vector<std::wstring>{L"#1"});
    const auto byte = modulo_.risorsa(MAKEINTRESOURCEW(1), RT_MANIFEST);
    const std::string manifesto(byte.begin(), byte.end());

    // Binary mode keeps line endings untranslated, which a byte-for-byte comparison needs.
    std::ifstream file(VANTRELO_MANIFESTO_PERCORSO, std::ios::binary);
    ASSERT_TRUE(file) << VANTRELO_MANIFESTO_PERCORSO;
    const std::string atteso{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(manifesto, atteso);

    // The comparison above would still hold if a setting were dropped from the file itself, so the
    // required entries are also looked for one by one.
    for (
        const char* parte :
        {R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">True/PM</dpiAware>)",
         R"(<assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
         R"(publicKeyToken="6595b64144ccf1df" language="*" processorArchitecture="*"/>)",
         R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"}) {
        EXPECT_NE(manifesto.find(parte), std::string::npos) << parte;
    }
}

} // namespace
} // namespace vantrelo::test
