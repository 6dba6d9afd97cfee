/*
 * Gives tests a scratch folder tied to an object's lifetime, with helpers that write a file, read
 * it back and list what a folder holds. A test builds paths with the / operator, then compares
 * contents and sorted names. The folder goes when the object does, so paths taken from it must not
 * be used afterwards.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace vantrelo::test {

// A fresh folder of its own for one test, removed at its end, and what it holds.
class CartellaProva {
public:
    CartellaProva() {
        std::mt19937_64 casuale(std::random_device{}());
        percorso_ = std::filesystem::temp_directory_path() /
                    ("vantrelo-scrittura-" + std::to_string(casuale()));
        std::filesystem::create_directories(percorso_);
    }
    ~CartellaProva() {
        std::error_code ignorato;
        // A test may have taken the owner's rights away, and then the contents could not be
        // deleted, so they come back first. The error_code overloads report failures without
        // throwing from the destructor.
        std::filesystem::permissions(percorso_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignorato);
        std::filesystem::remove_all(percorso_, ignorato);
    }
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;

    std::filesystem::path operator/(const std::string& nome) const { return percorso_ / nome; }
    const std::filesystem::path& percorso() const { return percorso_; }

    // The names in the folder, sorted: a temporary file left behind shows here.
    std::vector<std::string> nomi() const { return nomiIn(percorso_); }
    static std::vector<std::string> nomiIn(const std::filesystem::path& cartella) {
        std::vector<std::string> trovati;
        for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
            trovati.push_back(voce.path().filename().string());
        }
        std::sort(trovati.begin(), trovati.end());
        return trovati;
    }

private:
    std::filesystem::path percorso_;
};

inline std::string LeggiFile(const std::filesystem::path& file) {
    // Binary mode keeps line endings as written. A file that cannot be opened reads as an empty
    // string.
    std::ifstream flusso(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(flusso), std::istreambuf_iterator<char>()};
}

inline void CreaFile(const std::filesystem::path& file, const std::string& contenuto) {
    std::ofstream(file, std::ios::binary) << contenuto;
}

} // namespace vantrelo::test
