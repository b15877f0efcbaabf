// Runs the program as a child that shares this process's console, from two starting output
// modes, feeding it a dialogue through a pipe each time, and reads the console's output mode
// once the child has ended: the program must add its two flags and keep every other one.
// usage: tryb_konsoli PROGRAM.exe RESULT_FILE (run in a console: under Wine, in a terminal)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Runs `program` on the console `konsola` from the output mode `przed`, and writes what it saw
// to `wynik`. True when the program ended with status 0 and left the mode `oczekiwany`.
bool sprawdzTryb(const char* program, HANDLE konsola, DWORD przed, DWORD oczekiwany,
                 std::FILE* wynik) {
    SetConsoleMode(konsola, przed);
    DWORD tryb = 0;
    GetConsoleMode(konsola, &tryb);
    std::fprintf(wynik, "console output mode before the program: %lu\n", tryb);

    SECURITY_ATTRIBUTES dziedziczone{sizeof dziedziczone, nullptr, TRUE};
    HANDLE czytaj = nullptr;
    HANDLE pisz = nullptr;
    CreatePipe(&czytaj, &pisz, &dziedziczone, 0);
    SetHandleInformation(pisz, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = czytaj;
    start.hStdOutput = konsola;
    start.hStdError = konsola;
    PROCESS_INFORMATION proces{};
    std::string polecenie = std::string("\"") + program + "\"";
    if (!CreateProcessA(nullptr, polecenie.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &start, &proces)) {
        std::fprintf(wynik, "could not start %s: error %lu\n", program, GetLastError());
        return false;
    }
    CloseHandle(czytaj);
    const char dialog[] = "3 1 2\r\n\r\n";
    DWORD zapisane = 0;
    WriteFile(pisz, dialog, sizeof dialog - 1, &zapisane, nullptr);
    CloseHandle(pisz);

    if (WaitForSingleObject(proces.hProcess, 30000) != WAIT_OBJECT_0) {
        std::fprintf(wynik, "the program did not end within 30 s\n");
        TerminateProcess(proces.hProcess, 1);
        return false;
    }
    DWORD status = 1;
    GetExitCodeProcess(proces.hProcess, &status);
    CloseHandle(proces.hProcess);
    CloseHandle(proces.hThread);
    GetConsoleMode(konsola, &tryb);
    std::fprintf(wynik, "exit status of the program: %lu\n", status);
    std::fprintf(wynik, "console output mode after the program: %lu (expected %lu)\n", tryb,
                 oczekiwany);
    return status == 0 && tryb == oczekiwany;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::FILE* wynik = std::fopen(argv[2], "w");
    if (wynik == nullptr) return 2;

    SECURITY_ATTRIBUTES dziedziczone{sizeof dziedziczone, nullptr, TRUE};
    HANDLE konsola =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &dziedziczone, OPEN_EXISTING, 0, nullptr);
    DWORD tryb = 0;
    if (konsola == INVALID_HANDLE_VALUE || !GetConsoleMode(konsola, &tryb)) {
        std::fprintf(wynik, "no console to test in\n");
        return 2;
    }
    // The flags: ENABLE_PROCESSED_OUTPUT 1, ENABLE_WRAP_AT_EOL_OUTPUT 2,
    // ENABLE_VIRTUAL_TERMINAL_PROCESSING 4.
    // The usual mode of a new console, line wrapping on: it must stay on, so 3 becomes 7.
    const bool zwykly = sprawdzTryb(argv[1], konsola, 3, 7, wynik);
    // Line wrapping off: the program must not turn it on, so 1 becomes 5.
    const bool bezZawijania = sprawdzTryb(argv[1], konsola, 1, 5, wynik);
    return zwykly && bezZawijania ? 0 : 1;
}
