// The console's platform layer on POSIX: terminals already interpret the colour sequences, but
// show UTF-8, so on a terminal the code page 852 texts are converted to UTF-8 on their way out,
// and the bold black that a Windows console shows grey is written as bright black.
#include "konsola.hpp"

#include "terminalUtf8.hpp"

#include <csignal>

void przygotujKonsole() {
    // A reader that went away makes a failed write, which the exit status reports, not a kill.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    wyjscieUtf8NaTerminalu();
}

const bool trybTekstowyUsuwaPowrotKaretki = false;
