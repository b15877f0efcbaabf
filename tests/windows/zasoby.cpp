// Reads the program's resources through the Windows API: the version information must carry
// the project's version and names, and the embedded manifest must ask for no elevation, name
// Windows 10 and 11, and declare no code page.
// usage: zasoby PROGRAM.exe MAJOR.MINOR.PATCH
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Failures add up here instead of ending the run, so one run reports several wrong items; main
// turns any nonzero count into exit status 1.
int bledy = 0;

void sprawdz(bool warunek, const char* co) {
    std::printf("%s: %s\n", warunek ? "ok" : "WRONG", co);
    bledy += warunek ? 0 : 1;
}

// Looks the name up in the string table for language 0415 (Polish) and code page 04B0 (Unicode);
// text stored under another pair is not found. A missing or empty entry comes back as "(missing)",
// which equals none of the names main expects.
std::string wartosc(std::vector<char>& wersja, const char* nazwa) {
    void* tekst = nullptr;
    UINT dlugosc = 0;
    const std::string klucz = std::string("\\StringFileInfo\\041504B0\\") + nazwa;
    if (!VerQueryValueA(wersja.data(), klucz.c_str(), &tekst, &dlugosc) || dlugosc == 0)
        return "(missing)";
    return static_cast<const char*>(tekst);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const char* program = argv[1];
    const std::string oczekiwana = argv[2];

    // A size of 0 means the version information could not be found; the vector is then empty, the
    // && below skips the read, and main stops early.
    std::vector<char> wersja(GetFileVersionInfoSizeA(program, nullptr));
    sprawdz(!wersja.empty() &&
                GetFileVersionInfoA(program, 0, static_cast<DWORD>(wersja.size()), wersja.data()),
            "the .exe has version information");
    if (wersja.empty()) return 1;

    // Will point into wersja's buffer, so it is valid only while that vector lives unchanged.
    VS_FIXEDFILEINFO* stale = nullptr;
    UINT rozmiar = 0;
    VerQueryValueA(wersja.data(), "\\", reinterpret_cast<void**>(&stale), &rozmiar);
    unsigned glowna = 0, poboczna = 0, poprawka = 0;
    std::sscanf(oczekiwana.c_str(), "%u.%u.%u", &glowna, &poboczna, &poprawka);
    // Each DWORD packs two 16-bit parts: 1.2.3 gives ms 0x00010002 and ls 0x00030000, so the
    // fourth part of the version must be 0.
    const DWORD ms = (glowna << 16) | poboczna;
    const DWORD ls = poprawka << 16;
    sprawdz(stale != nullptr && stale->dwFileVersionMS == ms && stale->dwFileVersionLS == ls,
            "FILEVERSION is the project's version");
    sprawdz(stale != nullptr && stale->dwProductVersionMS == ms && stale->dwProductVersionLS == ls,
            "PRODUCTVERSION is the project's version");
    sprawdz(wartosc(wersja, "FileVersion") == oczekiwana, "FileVersion text");
    sprawdz(wartosc(wersja, "ProductVersion") == oczekiwana, "ProductVersion text");
    sprawdz(wartosc(wersja, "OriginalFilename") == "sortowanie.exe", "OriginalFilename");
    sprawdz(wartosc(wersja, "ProductName") == "sortowanie", "ProductName");
    std::printf("FileDescription: %s\n", wartosc(wersja, "FileDescription").c_str());

    // Loaded as data, the program is only mapped for reading its resources and none of its code
    // runs.
    HMODULE modul = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC zasob = modul ? FindResourceA(modul, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)) : nullptr;
    sprawdz(zasob != nullptr, "an application manifest is embedded (resource 1 of type 24)");
    if (zasob == nullptr) return 1;
    // Resource data carries no terminating zero, so the view takes its length from SizeofResource.
    const std::string_view manifest(
        static_cast<const char*>(LockResource(LoadResource(modul, zasob))),
        SizeofResource(modul, zasob));
    sprawdz(manifest.find("level=\"asInvoker\"") != std::string_view::npos, "asInvoker");
    sprawdz(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string_view::npos,
            "supportedOS names Windows 10 and 11");
    sprawdz(manifest.find("activeCodePage") == std::string_view::npos, "no activeCodePage");
    return bledy == 0 ? 0 : 1;
}
