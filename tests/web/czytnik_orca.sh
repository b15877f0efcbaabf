#!/usr/bin/env bash
# Listens to the lesson with a real screen reader: Orca, speaking Polish through
# speech-dispatcher and espeak-ng, with Firefox ESR, under Xvfb in a D-Bus session and an AT-SPI
# bus of their own; the lesson is taken by keyboard (keys sent with xdotool), and what Orca sent
# to speech, its debug file's "SPEECH OUTPUT" lines, is checked at each step.
#
#   tests/web/czytnik_orca.sh build-web/sortowanie.html [directory for what was said]
#
# PRZEGLADARKA=chromium takes the lesson in Chromium instead (not in CI). Orca's words differ a
# little there; Chromium gives Orca no line with the cursor at the line's end, so there the
# cursor goes back a character before "where am I".
# Run as root on a machine without the packages, it installs them. It runs in a PID namespace of
# its own (below), and every process it starts it ends by its id. Exit status 0: every step was
# heard; 1: a step was not (the step, and what was said during it, are printed), or Orca did not
# start (with Orca's last lines, which say why); 2: missing packages, or no namespace.
set -euo pipefail

strona=$(realpath "$1")
wyniki=$(realpath -m "${2:-build-web/tests/web/orca}")
mkdir -p "$wyniki"

# The session bus is dbus-daemon's own: dbus-x11 is not needed (and, installed, it starts a
# session bus for every X client that finds none, WebKitGTK's in the browser test too).
paczki=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core dbus-daemon xdotool
        xvfb firefox-esr locales imagemagick procps)
brakujace=()
for paczka in "${paczki[@]}"; do
    dpkg -s "$paczka" >/dev/null 2>&1 || brakujace+=("$paczka")
done
if [ ${#brakujace[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing packages: ${brakujace[*]} (run as root to install them)" >&2
        exit 2
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${brakujace[@]}" </dev/null >/dev/null
fi

# /usr/bin/orca refuses to start while `pgrep -u UID -x orca` finds another Orca anywhere on the
# machine ("Inny proces czytnika ekranowego jest już uruchomiony w tej sesji."): a developer's own
# screen reader, or another run of this test. So the run goes on in a PID namespace of its own,
# with its own /proc, where this script is process 1 and pgrep finds no process but the run's;
# Orca starts through its own launcher, the check included. The kernel ends whatever is left in
# the namespace when process 1 ends, and --kill-child ends process 1 when unshare is killed (by
# CTest's timeout, say). Without root the namespace needs a user namespace as well.
if [ "${CZYTNIK_ORCA_WLASNA_PRZESTRZEN:-}" != 1 ]; then
    przestrzen=(unshare --pid --fork --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || przestrzen+=(--map-current-user)
    if ! blad=$("${przestrzen[@]}" true 2>&1); then
        echo "cannot make a PID namespace for Orca with ${przestrzen[*]}: $blad" >&2
        exit 2
    fi
    CZYTNIK_ORCA_WLASNA_PRZESTRZEN=1 "${przestrzen[@]}" bash "$0" "$strona" "$wyniki" &
    pid_unshare=$!
    # unshare ignores SIGINT and SIGTERM while it waits: they go on to the run's process 1, which
    # then ends as on a failure, its cleanup included.
    trap 'kill -TERM $(pgrep -P "$pid_unshare") 2>/dev/null || true' INT TERM
    while :; do
        status=0
        wait "$pid_unshare" || status=$?
        kill -0 "$pid_unshare" 2>/dev/null || exit "$status"
    done
fi
# Process 1 of a namespace gets only the signals it has a handler for.
trap 'exit 143' TERM
trap 'exit 130' INT

katalog=$(mktemp -d /tmp/czytnik.XXXXXX)
pidy=()
sprzatnij() {
    disown -a 2>/dev/null || true # the shell does not report the jobs it ends
    for (( i=${#pidy[@]}-1; i>=0; i-- )); do kill "${pidy[i]}" 2>/dev/null || true; done
    sleep 1
    for pid in "${pidy[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    # Chromium starts a speech server of its own, in this run's directories.
    for pid in $(pgrep -f 'speech-dispatcher --spawn' || true); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    cp "$katalog/orca.log" "$wyniki/" 2>/dev/null || true # Orca's whole debug output
    rm -rf "$katalog"
}
trap sprzatnij EXIT

# Polish for Orca's own words, from a locale made here, without changing the machine's.
mkdir -p "$katalog/locale"
localedef -i pl_PL -f UTF-8 "$katalog/locale/pl_PL.UTF-8"
export LOCPATH=$katalog/locale LANG=pl_PL.UTF-8 LANGUAGE=pl
export HOME=$katalog/dom XDG_RUNTIME_DIR=$katalog/run XDG_CONFIG_HOME=$katalog/dom/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$katalog/firefox" "$katalog/orca"
chmod 700 "$XDG_RUNTIME_DIR"
# Speech goes to ALSA's null device: there is no sound card, and speech must not wait for one.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cp -r /etc/speech-dispatcher/. "$XDG_CONFIG_HOME/speech-dispatcher/"
printf 'AudioOutputMethod "alsa"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n' \
    >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# The X server, on a display number it finds free.
numer=90
while [ -e "/tmp/.X11-unix/X$numer" ] || [ -e "/tmp/.X$numer-lock" ]; do numer=$((numer + 1)); done
Xvfb ":$numer" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pidy+=($!)
export DISPLAY=:$numer
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The session bus and the accessibility bus.
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
    read -r adres; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$adres'; pid_dbus=$pid"; })"
pidy+=("$pid_dbus")
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 >/dev/null 2>&1 &
pidy+=($!)
speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" >/dev/null 2>&1 &
pidy+=($!)
export GNOME_ACCESSIBILITY=1

: >"$wyniki/powiedziane.txt"

# Orca's launcher names its process "orca" through the module setproctitle where it finds one:
# given this one, it names it "orca-lekcja", so that an Orca started outside the namespace, which
# looks for processes named "orca" too (and with --replace kills them), does not see this one.
mkdir -p "$katalog/python"
printf '%s\n' '# The name that Orca'"'"'s launcher gives its process, here not "orca".' 'import ctypes' \
    'def setproctitle(nazwa): ctypes.CDLL(None).prctl(15, b"orca-lekcja", 0, 0, 0)' \
    >"$katalog/python/setproctitle.py"
# Orca writes its debug file through Python's buffer, a block at a time, and a line at once only
# to a terminal: it is given one (script's), whose every write goes to the file at once.
# The launcher is run by the interpreter its first line names, under a name that is not "orca".
orca=$(command -v orca)
tlumacz=$(sed -n '1s/^#![[:space:]]*//p' "$orca")
mowa=$katalog/orca.log
script -qfc "PYTHONPATH='$katalog/python' $tlumacz '$orca' -d braille -u '$katalog/orca' --debug-file=/dev/stdout" \
    "$mowa" >/dev/null 2>&1 </dev/null &
pidy+=($!)
pid_orca=
for _ in $(seq 50); do pid_orca=$(pgrep -P "${pidy[-1]}" || true); [ -n "$pid_orca" ] && break; sleep 0.1; done
pidy+=("$pid_orca")

# Orca's last lines, when it has ended or never spoke: a refusal to start is among them.
orca_nie_dziala() {
    echo "$1; the last lines of Orca's output:" >&2
    tr -d '\r' <"$mowa" 2>/dev/null | grep -v '^$' | tail -n 12 | sed 's/^/  /' >&2
    exit 1
}
# Orca has started once it says something ("Czytnik ekranowy włączony").
for _ in $(seq 300); do
    grep -aq "SPEECH OUTPUT" "$mowa" 2>/dev/null && break
    { [ -n "$pid_orca" ] && kill -0 "$pid_orca" 2>/dev/null; } || orca_nie_dziala "Orca did not start"
    sleep 0.2
done
grep -aq "SPEECH OUTPUT" "$mowa" 2>/dev/null || orca_nie_dziala "Orca said nothing within 60 s of its start"

# What Orca said from line `od` of its debug file on, an utterance a line: its "SPEECH OUTPUT"
# lines, each with the indented lines that continue it.
powiedziane() {
    tail -n +"$1" "$mowa" 2>/dev/null | awk '
        /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - / { if (w != "") print w; w = ""; dalej = 0 }
        /SPEECH OUTPUT: / { sub(/.*SPEECH OUTPUT: /, ""); sub(/\{.established.*$/, ""); w = $0; dalej = 1; next }
        dalej && /^                  / { sub(/^ +/, ""); sub(/\{.established.*$/, ""); w = w " " $0; next }
        { dalej = 0 }
        END { if (w != "") print w }'
}
# Waits up to `czas` seconds for Orca to say something with `fragment` in it, since the step began.
krok_od=1
krok_nazwa=
krok() { krok_nazwa=$1; krok_od=$(($(wc -l <"$mowa") + 1)); echo "== $krok_nazwa" >>"$wyniki/powiedziane.txt"; }
uslysz() {
    local fragment=$1 czas=${2:-20}
    local koniec=$((SECONDS + czas))
    while [ $SECONDS -lt $koniec ]; do
        if powiedziane "$krok_od" | grep -qF -- "$fragment"; then return 0; fi
        sleep 0.2
    done
    echo "not heard within ${czas} s, at \"$krok_nazwa\": $fragment" >&2
    echo "what Orca said:" >&2
    powiedziane "$krok_od" | sed 's/^/  /' >&2
    powiedziane "$krok_od" >>"$wyniki/powiedziane.txt"
    kill -0 "$pid_orca" 2>/dev/null || orca_nie_dziala "Orca has ended"
    return 1
}
# Records what was said in the step, once the speech has settled.
zapisz() { sleep "${1:-1}"; powiedziane "$krok_od" >>"$wyniki/powiedziane.txt"; }
klawisz() { xdotool key --delay 120 "$@"; }

krok "the page opens: the title, the definition and the prompt"
przegladarka=${PRZEGLADARKA:-firefox}
if [ "$przegladarka" = chromium ]; then
    # As root Chromium runs only without its sandbox; its accessibility is on from the start.
    chromium --no-sandbox --user-data-dir="$katalog/chromium" --no-first-run --disable-gpu \
        --force-renderer-accessibility --window-size=1366,768 "file://$strona" >/dev/null 2>&1 &
else
    firefox-esr --no-remote --profile "$katalog/firefox" "file://$strona" >/dev/null 2>&1 &
fi
pidy+=($!)
uslysz 'SORTOWANIE PRZEZ WSTAWIANIE' 60
uslysz 'DEFINICJA:'
uslysz 'Podaj ciąg liczb całkowitych oddzielonych spacją:'
zapisz

# Firefox's window takes the keys; the page has the terminal's field focused.
okno=$(xdotool search --onlyvisible --class "$przegladarka" | tail -1)
xdotool windowfocus --sync "$okno"

# Orca may take the page in browse mode, where digits are its own keys (to headings): the pupil
# goes to the field by Tab, as to any field, and Orca switches to focus mode there.
krok "Tab and Shift+Tab: back in the terminal's field"
klawisz Tab
sleep 1
klawisz shift+Tab
uslysz 'Pole lekcji: tu wpisujesz liczby'
zapisz

krok "3 1 2 typed, and read back where it is"
xdotool type --delay 150 '3 1 2'
uslysz '2'
sleep 2 # where am I, once the echo is said
if [ "$przegladarka" = chromium ]; then klawisz Left; sleep 1; fi
klawisz KP_Enter
uslysz '3 1 2.'
zapisz

krok "Enter: the cleaned line, both lists, and the view"
klawisz Return
uslysz 'Zawartość danych po oczyszczeniu: 3 1 2.'
uslysz 'Dane po zamianie na tablicę (przed sortowaniem): 3, 1, 2.'
uslysz 'Dane posortowane przez wstawianie: 1, 2, 3.'
uslysz 'Naciśnij ENTER, aby zakończyć...'
uslysz 'Sortowanie krok po kroku. Program posortował Twoje 3 liczby'
zapisz 2

krok "the arrow right: the first step"
klawisz Right
uslysz 'Przebieg 1: bierzemy z tablicy nieposortowanej następną liczbę (1)'
zapisz

krok "Enter: the lesson's end"
klawisz Return
uslysz 'Gotowe: lekcja dobiegła końca.'
zapisz

krok "Tab leaves the terminal for the end's button"
klawisz Tab
uslysz 'Zacznij od nowa'
zapisz

krok "a second lesson: the title and the prompt again"
klawisz Return
uslysz 'SORTOWANIE PRZEZ WSTAWIANIE'
uslysz 'Podaj ciąg liczb całkowitych oddzielonych spacją:'
zapisz

# Tab (or Shift+Tab with `wstecz`) until Orca says `fragment`, as a pupil goes through the page.
tab_do() {
    local fragment=$1 klawisz_tab=Tab
    [ "${2:-}" = wstecz ] && klawisz_tab=shift+Tab
    for _ in $(seq 40); do
        klawisz "$klawisz_tab"
        sleep 0.6
        powiedziane "$krok_od" | grep -qF -- "$fragment" && return 0
    done
    uslysz "$fragment" 2
}

# The lesson ended from the terminal's field and a new one started by "Zacznij od nowa".
nowa_lekcja() {
    krok "back to the terminal's field, Enter ends the lesson"
    tab_do 'Pole lekcji: tu wpisujesz liczby' wstecz
    klawisz Return
    uslysz 'Gotowe: lekcja dobiegła końca.'
    zapisz
    krok "Tab to the end's button, and a new lesson"
    klawisz Tab
    uslysz 'Zacznij od nowa'
    klawisz Return
    uslysz 'Podaj ciąg liczb całkowitych oddzielonych spacją:'
    zapisz
}

# The numbers of a lesson typed and sent: the cleaned line and both lists heard.
lista() {
    local linia="$*"
    krok "$linia and Enter: the cleaned line and both lists"
    xdotool type --delay 120 "$linia"
    klawisz Return
    uslysz "Zawartość danych po oczyszczeniu: $linia."
    uslysz "Dane po zamianie na tablicę (przed sortowaniem): ${linia// /, }."
    uslysz 'Naciśnij ENTER, aby zakończyć...'
    uslysz 'Sortowanie krok po kroku.'
    zapisz 1
}

# The exercise on the list `$@` from its button, each question answered "na początku": every
# question heard with the sorted part and how to answer, every grade, every replay with how to
# skip it (skipped by the arrow right), and the score.
cwiczenie() {
    local liczby=("$@") dobre=0 najmniejsza=$1
    krok "the exercise on $*: its button"
    tab_do 'Sprawdź się'
    klawisz Return
    for ((p = 1; p < ${#liczby[@]}; p++)); do
        uslysz "Gdzie trafi klucz ${liczby[p]}? Tablica posortowana: "
        uslysz 'Wybierz miejsce strzałkami w lewo i w prawo i naciśnij Enter.'
        zapisz 0.3
        krok "pass $p of $*: the front chosen, and Enter"
        klawisz Right
        uslysz 'na początku'
        klawisz Return
        if [ "${liczby[p]}" -lt "$najmniejsza" ]; then
            najmniejsza=${liczby[p]}
            dobre=$((dobre + 1))
            uslysz "Dobrze! Klucz ${liczby[p]} trafi na początek tablicy. Dobre odpowiedzi: $dobre z $p."
        else
            uslysz "Nie tym razem: klucz ${liczby[p]} trafi"
            uslysz "Dobre odpowiedzi: $dobre z $p. Aby zobaczyć, jak program wykonał ten przebieg, naciśnij Enter"
            klawisz Return
        fi
        uslysz "Teraz program wykona przebieg $p krok po kroku. Resztę przebiegu pomija przycisk „Krok naprzód”, a na tablicy strzałka w prawo."
        zapisz 0.3
        krok "pass $p of $*: the arrow right skips the replay"
        klawisz Right
    done
    uslysz "Koniec ćwiczenia. Dobre odpowiedzi: $dobre z $((${#liczby[@]} - 1))."
    zapisz
}

# Orca's "where am I" (KP_Enter) on the board says the step on show.
gdzie_jestem() {
    krok "where am I: $1"
    klawisz KP_Enter
    uslysz "$1"
    zapisz
}

od_lekcji=$(($(wc -l <"$mowa") + 1)) # from here on, the symbols that speech drops are checked

lista 5 2 4 6 1 3

krok "Tab to the board, which says where the pupil is and what the keys do"
klawisz Tab
uslysz 'Tablica liczb, początek (krok 0 z 31). Porównania: 0, przesunięcia: 0. Strzałki w lewo i w prawo zmieniają krok'
uslysz 'Sortowanie krok po kroku. Program posortował Twoje 6 liczb'
zapisz

krok "the arrow right on the board: a step and its line, said once"
klawisz Right
uslysz 'Przebieg 1: bierzemy z tablicy nieposortowanej następną liczbę (2) i odkładamy ją na bok jako klucz. Wiersz: klucz przyjmuje wartość t o indeksie i.'
zapisz 2
if [ "$(powiedziane "$krok_od" | grep -cF 'Przebieg 1: bierzemy')" -ne 1 ]; then
    echo "the step's sentence was not said once" >&2
    exit 1
fi

krok "four steps more"
for _ in 1 2 3 4; do klawisz Right; sleep 0.4; done
uslysz 'Przebieg 2: bierzemy z tablicy nieposortowanej następną liczbę (4)'
zapisz
gdzie_jestem 'krok 5 z 31, przebieg 2 z 5. Porównania: 1, przesunięcia: 1.'

krok "End: the last step"
klawisz End
uslysz 'cała tablica jest posortowana'
zapisz
gdzie_jestem 'krok 31 z 31, przebieg 5 z 5. Porównania: 12, przesunięcia: 9.'

krok "Home: the start"
klawisz Home
uslysz 'Tablica z liczbami dzielona jest logicznie na dwie tablice'
zapisz
gdzie_jestem 'początek (krok 0 z 31)'

krok "line by line"
tab_do 'krok po wierszu kodu'
klawisz space
zapisz
krok "the pseudocode"
tab_do 'Pseudokod'
klawisz space
uslysz 'Obok jest teraz pseudokod.'
zapisz
krok "back on the board, the arrow right: the for loop's line and i"
tab_do 'Tablica liczb' wstecz
klawisz Right
uslysz 'Pętla for: zmienna i równa się 1, a długość tablicy wynosi 6; 1 jest mniejsze od 6, więc warunek pętli jest spełniony i zaczyna się przebieg 1. Wiersz: dla i od 1 do n minus 1. Teraz zmienna i równa się 1.'
zapisz
krok "the next lines: the call, the key, and j"
klawisz Right
uslysz 'Wiersz: wywołujemy funkcję wstawKlucz'
klawisz Right
uslysz 'Wiersz: klucz przyjmuje wartość t o indeksie i. Teraz klucz równa się 2.'
klawisz Right
uslysz 'j równa się i minus 1, czyli 0: zaczynamy od liczby tuż przed kluczem. Wiersz: j przyjmuje wartość i minus 1. Teraz zmienna j równa się 0.'
zapisz
gdzie_jestem 'krok 4 z 70, przebieg 1 z 5.'

krok "the exercise: the first question, and the key's own place chosen"
tab_do 'Sprawdź się'
klawisz Return
uslysz 'Gdzie trafi klucz 2? Tablica posortowana: 5. Wybierz miejsce strzałkami w lewo i w prawo i naciśnij Enter.'
klawisz Left
uslysz 'za liczbą 5, na swoim miejscu'
zapisz
krok "Enter: a wrong answer's grade, which waits"
klawisz Return
uslysz 'Nie tym razem: klucz 2 trafi na początek tablicy, bo liczba 5 jest od niego większa'
uslysz 'Dobre odpowiedzi: 0 z 1. Aby zobaczyć, jak program wykonał ten przebieg, naciśnij Enter'
zapisz
krok "Enter: the replay, and how to skip it; the arrow right skips it to the next question"
klawisz Return
uslysz 'Teraz program wykona przebieg 1 krok po kroku.'
klawisz Right
uslysz 'Gdzie trafi klucz 4? Tablica posortowana: 2, 5.'
zapisz
krok "the exercise ended by its button: the score"
tab_do 'Zakończ ćwiczenie'
klawisz Return
uslysz 'Ćwiczenie zakończone. Dobre odpowiedzi: 0 z 1.'
klawisz shift+Tab # off its button, which the exercise's Tab comes back to
zapisz
cwiczenie 5 2 4 6 1 3
nowa_lekcja

# Three lessons of 10 numbers in one page: every question and every score heard.
for liczby in '7 3 9 1 8 2 6 4 10 5' '4 4 2 9 0 7 7 1 3 8' '10 9 8 7 6 5 4 3 2 1'; do
    lista $liczby
    # shellcheck disable=SC2086 # the numbers are words
    cwiczenie $liczby
    nowa_lekcja
done

# No spoken text of the page holds what speech with punctuation off drops or misreads.
if powiedziane "$od_lekcji" | grep -v 'SORTOWANIE PRZEZ WSTAWIANIE' | grep -nE '[=<>≥≤←·]|[^ ] *− *[^ ]|punkt środkowy'; then
    echo 'Orca was given a symbol that speech drops (above)' >&2
    exit 1
fi
# The focus never fell to the document: Orca would have said its name and role.
if powiedziane "$od_lekcji" | grep -nF 'witryna dokumentu'; then
    echo 'the focus fell to the document (above)' >&2
    exit 1
fi

# A box redrawn under the focus is said as "znak zastąpienia obiektu" (U+FFFC): never here.
if powiedziane 1 | grep -qF 'znak zastąpienia obiektu'; then
    echo 'Orca said "znak zastąpienia obiektu"' >&2
    exit 1
fi

import -window root "$wyniki/ekran.png" 2>/dev/null || true
echo "every step heard; what Orca said is in $wyniki/powiedziane.txt"
