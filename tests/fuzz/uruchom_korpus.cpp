// Replays fuzz inputs without libFuzzer: runs the target once on every file named, or on every
// file in each directory named, so that the seeds and every past finding stay regression tests.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar);

namespace {

void uruchom(const std::filesystem::path& plik) {
    std::ifstream wejscie(plik, std::ios::binary);
    const std::vector<char> bajty{std::istreambuf_iterator<char>(wejscie), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size());
}

} // namespace

int main(int argc, char** argv) {
    std::size_t ile = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path sciezka(argv[i]);
        if (std::filesystem::is_directory(sciezka)) {
            for (const auto& wpis : std::filesystem::directory_iterator(sciezka))
                if (wpis.is_regular_file()) uruchom(wpis.path()), ++ile;
        } else {
            uruchom(sciezka), ++ile;
        }
    }
    std::cout << ile << " inputs replayed\n";
    return ile > 0 ? 0 : 1;
}
