// Runs the program as a child that shares this process's console, feeds it a dialogue through
// a pipe, and reads the console's output mode once the child has ended: it must be exactly 5.
// usage: tryb_konsoli PROGRAM.exe RESULT_FILE (run in a console: under Wine, in a terminal)
#include <windows.h>

#include <cstdio>
#include <string>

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
    // The usual mode of a new console, with line wrapping on, so that a child that only adds
    // its flag to the old mode would leave 7, not 5.
    SetConsoleMode(konsola, ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT);
    GetConsoleMode(konsola, &tryb);
    std::fprintf(wynik, "console output mode before the program: %lu\n", tryb);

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
    std::string polecenie = std::string("\"") + argv[1] + "\"";
    if (!CreateProcessA(nullptr, polecenie.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &start, &proces)) {
        std::fprintf(wynik, "could not start %s: error %lu\n", argv[1], GetLastError());
        return 2;
    }
    CloseHandle(czytaj);
    const char dialog[] = "3 1 2\r\n\r\n";
    DWORD zapisane = 0;
    WriteFile(pisz, dialog, sizeof dialog - 1, &zapisane, nullptr);
    CloseHandle(pisz);

    DWORD status = 1;
    if (WaitForSingleObject(proces.hProcess, 30000) != WAIT_OBJECT_0) {
        std::fprintf(wynik, "the program did not end within 30 s\n");
        TerminateProcess(proces.hProcess, 1);
        return 1;
    }
    GetExitCodeProcess(proces.hProcess, &status);
    GetConsoleMode(konsola, &tryb);
    std::fprintf(wynik, "exit status of the program: %lu\n", status);
    std::fprintf(wynik, "console output mode after the program: %lu (expected 5)\n", tryb);
    return status == 0 && tryb == (ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)
               ? 0
               : 1;
}
