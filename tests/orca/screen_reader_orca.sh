#!/usr/bin/env bash
# Runs the real calculator under the real screen reader, Orca, and checks
# what it speaks: each key as Tab reaches it and as it is clicked or
# pressed, where-am-I on the focused key, the readout each key leaves, the
# full readout on demand, and the warning boxes. Speech goes through
# speech-dispatcher's generic module into a file, so nothing is audible.
# Everything runs in a folder of its own: HOME, the session bus, the X
# server, the window manager; everything started is stopped at the end.
#   screen_reader_orca.sh PROGRAM KEY_PLACES
#   screen_reader_orca.sh PROGRAM KEY_PLACES german-keyboard
#   screen_reader_orca.sh PROGRAM KEY_PLACES spoken-numbers LANGUAGE [all-punctuation]
# The first run clicks, in English texts with a German user's decimal
# comma. The second is a German user's from the keyboard alone, with the
# program's own translations and Qt's. The third is a user of LANGUAGE
# (en, de, ru, ar, ko) typing 1 2 . 5 + 3 =, then 10^9, times 10^12 and
# 1 / 100000, from the keyboard, with Orca and the program in that
# language and its numbers:
# what reaches the voice, after speech-dispatcher's symbol processing, is
# spoken through espeak-ng, and what espeak-ng would say is compared with
# what it says for the number written as a listener of the language says
# it. With all-punctuation, Orca speaks every punctuation mark.
# KEY_PLACES prints each key's rectangle, place in the tab order and name,
# one a line, as tests/window/key_places.cpp describes; the keys' order and
# places come from there.
# With ORCA_TEST_KEEP naming a folder, the run's files (what was spoken,
# Orca's debug log, the speech server's logs) are copied there at the end.
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
program=$1 places=$2 run=${3:-mouse}
language=${4:-} punctuation=${5:-}

# Orca leaves on SIGTERM, saying "Screen reader off", unless it is caught
# in a call to a program that is going away; stop kills it then.
# shellcheck source=SCRIPTDIR/../support/processes.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
require_tools orca speech-dispatcher Xvfb openbox xdotool xprop dbus-run-session
[ "$run" = spoken-numbers ] && require_tools espeak-ng localedef

# Whether no process carries this run's folder in its environment; the
# ones that do are left in $left.
none_left() {
    left=$(grep -lsz "^ORCA_TEST_FOLDER=$work\$" /proc/[0-9]*/environ | cut -d/ -f3 | tr '\n' ' ' || true)
    [ -z "$left" ]
}

# The outer run makes the folder and a private session bus, then checks
# that nothing it started outlives it; the inner run does the work.
if [ "${ORCA_TEST_FOLDER:-}" = "" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/home" "$work/runtime" "$work/tmp"
    chmod 700 "$work/runtime"
    status=0
    env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_CACHE_HOME="$work/home/.cache" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        ORCA_TEST_FOLDER="$work" ORCA_TEST_KEEP="${ORCA_TEST_KEEP:-}" \
        dbus-run-session -- bash "$0" "$@" || status=$?
    # Processes the bus started for itself (the accessibility bus and its
    # registry) leave when the bus does; wait for them, then fail on any
    # process that still carries this run's folder in its environment.
    left=""
    wait_until 10 none_left || true
    if [ -n "$left" ]; then
        echo "FAIL: processes left running:" >&2
        for pid in $left; do ps -o pid=,args= -p "$pid" >&2 || true; done
        status=1
    fi
    if [ -n "${ORCA_TEST_KEEP:-}" ]; then
        cp -r "$work/." "$ORCA_TEST_KEEP/"
    fi
    exit "$status"
fi

work=$ORCA_TEST_FOLDER
spoken=$work/spoken.txt
: >"$spoken"
cleanup() {
    # Orca first, while the program it may be asking is still there; then
    # the rest, newest first.
    [ -n "${orca_pid:-}" ] && stop "$orca_pid"
    stop_started
}
trap cleanup EXIT

failure_details() {
    echo "--- spoken so far:"
    cat "$spoken"
    [ -s "$work/app.log" ] && sed 's/^/program: /' "$work/app.log"
    [ -s "$work/orca.out" ] && sed 's/^/orca output: /' "$work/orca.out"
    [ -s "$work/orca-debug.txt" ] && tail -n 40 "$work/orca-debug.txt" | sed 's/^/orca: /'
}

start_xvfb "$work" || fail "no X server"
display_up() { xprop -root >/dev/null 2>&1; }
wait_until 10 display_up || fail "the X server on $DISPLAY does not answer"

# A window manager makes the calculator the active window, which Orca
# wants before it speaks anything in it.
# Under a heavy load it has been seen to fail once to open a display that
# answers, so it is given three tries.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_ready_or_gone() { wm_ready || ! kill -0 "$wm_pid" 2>/dev/null; }
for _ in 1 2 3; do
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until 10 wm_ready_or_gone || true
    wm_ready && break
    stop "$wm_pid"
done
started_pids+=("$wm_pid")
wm_ready || fail "openbox did not start: $(cat "$work/openbox.log")"

# speech-dispatcher with the generic module as its only one, whose "synth"
# appends each text to the file. The server's own symbol processing is on,
# with the files Debian's configuration loads, so the file holds what a
# synthesizer would be given: "12,5" arrives as "12 ,5".
mkdir -p "$work/speechd/modules" "$work/speechd-log"
cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 3
# A module opens its sound device at start even if it never plays: ALSA's
# null device, which takes all and plays nothing, on a machine that may
# have no sound card.
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
LanguageDefaultModule "en" "generic"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF
cat >"$work/speechd/modules/generic.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericStripPunctChars ""
AddVoice "en" "MALE1" "default"
AddVoice "de" "MALE1" "default"
AddVoice "ru" "MALE1" "default"
AddVoice "ar" "MALE1" "default"
AddVoice "ko" "MALE1" "default"
DefaultVoice "default"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "ar" "ar" "utf-8"
GenericLanguage "ko" "ko" "utf-8"
CONF
socket=$work/runtime/speechd.sock
start_in_background "$work/speechd.out" \
    speech-dispatcher -s -t 0 -C "$work/speechd" -c unix_socket -S "$socket" -L "$work/speechd-log"
wait_until 10 test -S "$socket" || fail "speech-dispatcher did not start: $(cat "$work/speechd.out")"
export SPEECHD_ADDRESS=unix_socket:$socket

# Orca refuses to start while any process of this user is called "orca",
# in any session: a developer's own screen reader, or this test run in
# another build at the same time. It asks pgrep; the pgrep it is given
# here counts only the processes of this run.
mkdir -p "$work/bin"
cat >"$work/bin/pgrep" <<SHIM
#!/bin/sh
for pid in \$($(command -v pgrep) "\$@"); do
    grep -qsz '^ORCA_TEST_FOLDER=$work\$' /proc/\$pid/environ && echo \$pid
done
exit 0
SHIM
chmod +x "$work/bin/pgrep"
# The German user's Orca speaks German; its own words follow LANGUAGE,
# whatever locales the C library has.
orca_language=
[ "$run" = german-keyboard ] && orca_language=de
orca_locale=()
if [ "$run" = spoken-numbers ]; then
    # The locale of a user of the language, for Orca, which takes its
    # words and the language it asks speech-dispatcher for from it, and
    # for the program. Where the C library has it not, it is compiled into
    # the run's folder: the machine's own locales stay as they are.
    case $language in
    en) locale=en_US ;;
    de) locale=de_DE ;;
    ru) locale=ru_RU ;;
    ar) locale=ar_EG ;;
    ko) locale=ko_KR ;;
    *) fail "no locale for the language \"$language\"" ;;
    esac
    if ! locale -a | grep -qix "$locale.utf-\?8"; then
        mkdir -p "$work/locale"
        localedef -i "$locale" -f UTF-8 "$work/locale/$locale.UTF-8" >"$work/localedef.log" 2>&1 ||
            fail "localedef could not compile $locale.UTF-8: $(cat "$work/localedef.log")"
    fi
    orca_locale=(-u LC_ALL LANG="$locale.UTF-8" LOCPATH="$work/locale")
    # Orca echoes each key pressed, Tab, Shift and Space too; only the
    # program's answers are to be heard here. Every punctuation mark is
    # spoken on request.
    punctuation_style=1
    [ "$punctuation" = all-punctuation ] && punctuation_style=0
    mkdir -p "$work/orca-prefs"
    cat >"$work/orca-prefs/user-settings.conf" <<JSON
{"general": {"enableKeyEcho": false, "verbalizePunctuationStyle": $punctuation_style},
 "profiles": {"default": {"profile": ["Default", "default"], "enableKeyEcho": false,
                          "verbalizePunctuationStyle": $punctuation_style}},
 "pronunciations": {}, "keybindings": {}}
JSON
fi
# Orca's debug log, read as the run goes (what Orca said, and when it
# stopped speaking), is written a line at a time: Python would keep the
# last few thousand characters of it back.
mkdir -p "$work/python"
cat >"$work/python/sitecustomize.py" <<PYTHON
import builtins
_open = builtins.open
def _open_debug_log_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$work/orca-debug.txt" and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _open_debug_log_by_line
PYTHON
env "${orca_locale[@]}" LANGUAGE=$orca_language PATH="$work/bin:$PATH" PYTHONPATH="$work/python" \
    orca --disable braille -u "$work/orca-prefs" --debug-file "$work/orca-debug.txt" >"$work/orca.out" 2>&1 &
orca_pid=$!

# What was spoken since the last expectation, on one line.
seen=0
since() { tail -c +$((seen + 1)) "$spoken" | tr '\n' ' ' | tr -s ' '; }
# What Orca handed to speech-dispatcher since the last expectation, from
# its debug log, one utterance a line, and "-" where it stopped speaking
# on a key press. speech-dispatcher drops an utterance that is cut short
# before its module has written it (the test's "synthesizer" is a shell
# command, slow on a loaded machine). There, Qt's synchronous key-event
# calls to the screen reader miss their deadline and Qt acts on the key
# without the answer, so Orca can hear of a key after the focus it moved
# or the answer it brought: it stops speaking for that key, or speaks the
# next focus, and what it said of the focus never reaches the file.
orca_seen=0
# Set from the program's start to the first expectation after it.
opening=0
orca_said() {
    tail -c +$((orca_seen + 1)) "$work/orca-debug.txt" 2>/dev/null |
        sed -n -e "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*/\1/p" \
            -e 's/^[0-9:.]* - DEFAULT: Interrupting presentation$/-/p' | tr -s ' ' | sed 's/ $//'
}
orca_since() { orca_said | grep -vx -- - | sed 's/$/ /' | tr -d '\n'; }
# Whether Orca said what matches since the last expectation and then cut
# it short: it stopped speaking after it, or what it said last has reached
# the voice. Either way what is missing there is not still on its way.
said_then_cut_short() {
    local said last
    orca_since | grep -iE -- "$1" >/dev/null || return 1
    said=$(orca_said)
    last=$(tail -n1 <<<"$said")
    [ "$last" = - ] && return 0
    [ -n "$last" ] && [[ "$(since | sed 's/ $//')" == *"$last" ]]
}
# Waits until what Orca said since the last expectation matches the
# extended regular expression, then moves past it. With --or-cut-short
# first, for words that need not reach the voice as speech-dispatcher
# gives them (a key's name as the focus reaches it): also when Orca said
# them and cut them short, as a listener hears the start of a name and
# then the next thing. A wait that runs out while Orca did say the words
# says that the machine was too slow, not that the words were wrong.
expect() {
    local cut_short=0
    if [ "$1" = --or-cut-short ]; then
        cut_short=1
        shift
    fi
    local pattern=$1 what=$2
    match() {
        since | grep -iE -- "$pattern" >/dev/null && return 0
        ((cut_short)) && said_then_cut_short "$pattern"
    }
    if ! wait_until 15 match; then
        local why="" errors
        if said_then_cut_short "$pattern"; then
            why="; Orca said it and cut it short on a key it heard of late, so it never reached the voice"
        elif orca_since | grep -iE -- "$pattern" >/dev/null; then
            why="; Orca said it, and speech-dispatcher did not pass it on in 15 s"
        fi
        # As start_program says, a second time.
        if ((opening)) && joined_unheard; then
            why="; Orca heard only that the program joined the accessibility bus, nothing of its window opening: its link to the screen reader was not ready when the window opened and took the focus"
        fi
        [ -n "$why" ] && why="$why: the machine was too slow for this test"
        errors=$(grep -c 'keyEventError' "$work/app.log" 2>/dev/null || true)
        ((${errors:-0} > 0)) && why="$why ($errors of the program's key events missed their deadline to the screen reader)"
        fail "Orca did not say $what (/$pattern/); since the last step it said: '$(since)'; its debug log: '$(orca_since)'$why"
    fi
    if since | grep -iE -- "$pattern" >/dev/null; then
        echo "ok: $what: $(since)"
    else
        echo "ok: $what, cut short: Orca said '$(orca_since)', the voice had '$(since)'"
    fi
    opening=0
    seen=$(stat -c %s "$spoken")
    orca_seen=$(stat -c %s "$work/orca-debug.txt")
}

# Orca's debug log since the last expectation, where it names the program.
application="[application | $(basename "$program")]"
orca_heard_of_program() { tail -c +$((orca_seen + 1)) "$work/orca-debug.txt" | grep -F "$application" || true; }
# Whether Orca heard that the program joined the accessibility bus, and
# nothing since of its window.
joined_unheard() {
    local heard
    heard=$(orca_heard_of_program)
    [ -n "$heard" ] && ! grep -F " in $application" >/dev/null <<<"$heard"
}
heard_window() { orca_heard_of_program | grep -F " in $application" >/dev/null; }
# Starts the program with the environment and command given, and waits for
# its window, as a listener waits for it to open before listening for it:
# under the sanitizers on a loaded machine it has taken more than the 15 s
# an expectation waits for Orca. Qt links the program to the screen reader
# as it starts, and what happens in its window before that link is up is
# never told: on a loaded machine the window has opened and taken the
# focus first, and Orca heard only that the program joined. A listener
# hears nothing then, and opens it again: so does this, once.
start_program() {
    local started=$SECONDS program_pid try
    window_or_gone() { [ -n "$(calculator_windows)" ] || gone "$program_pid"; }
    for try in 1 2; do
        start_in_background "$work/app.log" "$@"
        program_pid=$started_pid
        opening=1
        wait_until 60 window_or_gone || true
        gone "$program_pid" && fail "the program ended before its window opened"
        [ -n "$(calculator_windows)" ] ||
            fail "the program's window did not open in 60 s: the machine was too slow for this test, or the program hangs"
        echo "ok: the window opened after $((SECONDS - started)) s"
        ((try == 1)) || break
        wait_until 15 heard_window && break
        joined_unheard || break
        echo "Orca heard only that the program joined, nothing of its window: starting it again"
        stop "$program_pid"
        wait_until 10 gone_window || fail "the program's window stayed after the program was stopped"
        orca_seen=$(stat -c %s "$work/orca-debug.txt")
        seen=$(stat -c %s "$spoken")
    done
}
gone_window() { [ -z "$(calculator_windows)" ]; }

if [ "$run" = spoken-numbers ]; then
    # Anything at all: the words are the language's.
    expect '.' "that it started"
else
    expect 'screen reader on|Bildschirmleser an' "that it started"
fi

# The keys' names in tab order, and each key's centre in the window.
declare -A centre
by_tab=()
while read -r caption x y w h tab name; do
    case $caption in
    window | readout) continue ;;
    esac
    centre[$caption]="$((x + w / 2)) $((y + h / 2))"
    by_tab+=("$tab $name")
done < <("$places")
mapfile -t tab_order < <(printf '%s\n' "${by_tab[@]}" | sort -n | cut -d' ' -f2-)
# A number said on its own, as Orca ends it: "3." but not "3.5" or "13".
number() { echo "(^|[^0-9.,])$1\\.? "; }
[ "${#tab_order[@]}" -gt 1 ] || fail "no keys from $places"
# Each key's place in the tab order, by caption, into place; their count
# into keys.
declare -A place
read_places() {
    keys=0
    while read -r _ caption; do
        place[$caption]=$keys
        keys=$((keys + 1))
    done < <("$places" | awk '$1 != "window" && $1 != "readout" { print $6, $1 }' | sort -n)
}

if [ "$run" = spoken-numbers ]; then
    # What a listener of the language hears after each of the keys
    # 1 2 . 5 + 3 =, written as the listener says it, in words where the
    # program says the number in words: the test's own
    # expectation, not taken from the translation it checks. Also the
    # decimal key's name, heard as the focus reaches it. Then large numbers
    # and both exponents: 10^9 typed, times 10^12 is "1E+21", and 1 / 100000
    # is "1E-05"; big holds what is heard for 10^9 and those two. Of the
    # keys typed on the way only that they are answered is checked, and of
    # the operator keys' names only a part, which a translation's review
    # may reword.
    declare -A key_name
    case $language in
    en) heard=("1" "12" "12 point" "12 point 5" "12 point 5" "3" "15 point 5")
        big=("one billion" "one times ten to the power of twenty-one" "one times ten to the power of minus five")
        key_name=([1]=one [2]=two [.]="decimal point" [5]=five [+]=plus [3]=three [=]=equals
            [0]=zero [X]="[^ ]*multipl[^ ]*|times" [/]="[^ ]*divide[^ ]*") ;;
    de) heard=("eins" "zwölf" "zwölf Komma" "zwölf Komma 5" "zwölf Komma 5" "drei" "fünfzehn Komma 5")
        big=("eine Milliarde" "eins mal zehn hoch einundzwanzig" "eins mal zehn hoch minus fünf")
        key_name=([1]=eins [2]=zwei [.]=Dezimalkomma [5]="fünf" [+]=plus [3]=drei [=]=gleich
            [0]=null [X]=mal [/]="geteilt[^.]*") ;;
    ru) heard=("один" "двенадцать" "двенадцать запятая" "двенадцать запятая 5" "двенадцать запятая 5" "три"
            "пятнадцать запятая 5")
        big=("один миллиард" "один умножить на десять в степени двадцать один"
            "один умножить на десять в степени минус пять")
        key_name=([1]=один [2]=два [.]="десятичная запятая" [5]=пять [+]=плюс [3]=три [=]=равно
            [0]=ноль [X]="умнож[^.]*" [/]="раздел[^.]*") ;;
    ar) heard=("واحد" "اثنا عشر" "اثنا عشر فاصلة" "اثنا عشر فاصلة 5" "اثنا عشر فاصلة 5" "ثلاثة" "خمسة عشر فاصلة 5")
        big=("مليار" "واحد ضرب عشرة أس واحد وعشرون" "واحد ضرب عشرة أس ناقص خمسة")
        key_name=([1]=واحد [2]=اثنان [.]="الفاصلة العشرية" [5]=خمسة [+]=زائد [3]=ثلاثة [=]=يساوي
            [0]=صفر [X]="ضرب" [/]="قسمة") ;;
    # "=" is said either way in Korean.
    ko) heard=("일" "십이" "십이 점" "십이 점 5" "십이 점 5" "삼" "십오 점 5")
        big=("십억" "일 곱하기 십의 이십일 제곱" "일 곱하기 십의 마이너스 오 제곱")
        key_name=([1]=일 [2]=이 [.]=소수점 [5]=오 [+]=더하기 [3]=삼 [=]="(같음|등호)"
            [0]=영 [X]="곱하기" [/]="나누기") ;;
    esac
    typed=(1 2 . 5 + 3 '=')
    # The keys after them, and for each the place in big of what it is
    # heard as, or nothing.
    more=(1 0 0 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 0 0 0 0 0 '=' 1 / 1 0 0 0 0 0 '=')
    for ((i = 0; i < ${#more[@]}; i++)); do
        typed+=("${more[i]}")
        case $i in
        9 | 10) heard+=("${big[0]}") ;;
        24) heard+=("${big[1]}") ;;
        33) heard+=("${big[2]}") ;;
        *) heard+=("") ;;
        esac
    done
    # What espeak-ng says for a text in the language, as phonemes, without
    # the pauses that punctuation and line ends give (Orca ends a number
    # with a full stop), and without stress and the breaks between words,
    # in which a number the voice reads and the same number written out
    # may differ ("21", "twenty-one").
    phonemes() { espeak-ng -q -x -v "$language" "$1" | tr -d "',| \n" | sed 's/_[:!]*//g'; }
    # Waits until what reached the voice since the last expectation, into
    # reached, sounds as the phonemes wanted, or is anything at all when
    # nothing is wanted.
    answered() {
        local wanted=$1
        # shellcheck disable=SC2317  # called by wait_until
        sounds_as_wanted() {
            reached=$(since | sed 's/^ //; s/ $//')
            [ -n "$reached" ] || return 1
            [ -z "$wanted" ] || [ "$(phonemes "$reached")" = "$wanted" ]
        }
        wait_until 15 sounds_as_wanted
    }
    read_places
    start_program env -u LC_ALL LANG="$locale.UTF-8" LOCPATH="$work/locale" LANGUAGE= \
        QT_QPA_PLATFORM=xcb "$program"
    # The first key's name, which has no digit, when the window opens.
    expect "^[^0-9]+$" "the first key when the window opens"
    focus=${place[C]}
    transcript=()
    step=0
    for key in "${typed[@]}"; do
        to=${place[$key]} move=Tab
        steps=$(((to - focus + keys) % keys))
        if ((steps > keys / 2)); then
            move=shift+Tab steps=$((keys - steps))
        fi
        if ((steps > 0)); then
            moves=()
            for ((j = 0; j < steps; j++)); do moves+=("$move"); done
            xdotool key --delay 50 "${moves[@]}"
            # The key's name and role, the last thing said once the focus
            # is there; a full stop ends it unless Orca says every
            # punctuation mark.
            expect --or-cut-short "(^| )(${key_name[$key]}) [^0-9.]*\.? $" "\"${key_name[$key]}\" as the focus reaches it"
        fi
        focus=$to
        # Space presses the key and leaves the focus on it, so that only
        # the program's answer is spoken.
        wanted=
        [ -n "${heard[step]}" ] && wanted=$(phonemes "${heard[step]}")
        xdotool key space
        answered "$wanted" ||
            fail "after \"$key\" (key $((step + 1))), espeak-ng said '$(phonemes "$reached")' for '$reached', not '$wanted' for '${heard[step]}'"
        seen=$(stat -c %s "$spoken")
        [ -n "$wanted" ] && transcript+=("$key: reached the voice: '$reached'; espeak-ng said: '$(phonemes "$reached")'")
        step=$((step + 1))
    done
    echo "transcript ($language${punctuation:+, $punctuation}):"
    printf '  %s\n' "${transcript[@]}"
    echo "PASS: in $language, every number was heard as shown, the separator as the language's word, large numbers in words and the exponent as a power of ten"
    exit 0
fi

if [ "$run" = german-keyboard ]; then
    # The names a German user hears for the keys pressed: the test's own
    # expectation, not taken from the translation it checks.
    declare -A german=([C]="alles löschen" [1]=eins [2]=zwei [3]=drei [5]="fünf" [6]=sechs [9]=neun [0]=null
        [+]=plus [/]="geteilt durch" [X]=mal [=]=gleich [%]=Prozent)
    # A number said on its own in German words, as Orca ends it.
    said() { echo "(^| )$1\\.? "; }
    # A part of every German number in words.
    german_number="(null|ein|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|zig|ßig|hundert|tausend)"
    read_places
    start_program env -u LC_ALL LANG=de_DE.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb "$program"
    expect "^[^0-9]*${german[C]} Druckknopf" "\"${german[C]}\", the first key, when the window opens"
    focus=${place[C]}
    # press CAPTION: Tab or Shift+Tab, whichever is the shorter way, to the
    # key, heard by its German name; then Space, which leaves the focus
    # where it is, so that only what the program says of the key is heard.
    press() {
        local to=${place[$1]} step=Tab steps moves=()
        steps=$(((to - focus + keys) % keys))
        if ((steps > keys / 2)); then
            step=shift+Tab steps=$((keys - steps))
        fi
        if ((steps > 0)); then
            for ((j = 0; j < steps; j++)); do moves+=("$step"); done
            xdotool key --delay 50 "${moves[@]}"
            expect --or-cut-short "\b${german[$1]} Druckknopf" "\"${german[$1]}\" as the focus reaches it"
        fi
        focus=$to
        xdotool key space
    }
    # Each digit is answered with the number typed so far, an operator key
    # with the number it takes or gives.
    press 1
    expect "^[^0-9]*$(said eins)" "\"eins\" on pressing 1"
    press 2
    expect "^[^0-9]*$(said zwölf)" "the number so far, \"zwölf\", on pressing 2"
    press +
    expect "^[^0-9]*$(said zwölf)" "\"zwölf\" on pressing +"
    press 3
    expect "^[^0-9]*$(said drei)" "\"drei\" on pressing 3"
    press '='
    expect "^[^0-9]*$(said fünfzehn)" "the result, \"fünfzehn\", on pressing ="
    press 6
    expect "^[^0-9]*$(said sechs)" "\"sechs\" on pressing 6"
    press /
    expect "^[^0-9]*$(said sechs)" "\"sechs\" on pressing /"
    press 0
    expect "^[^0-9]*$(said null)" "\"null\" on pressing 0"
    press '='
    expect "Calculator.*Can't divide by zero.*OK Druckknopf" "the division-by-zero warning on pressing ="
    # Escape closes the box as OK would, and the "=" finishes.
    xdotool key Escape
    # The "=" key takes the focus back, and its readout is spoken, in
    # either order.
    expect --or-cut-short "gleich Druckknopf.*$(said sechs)|$(said sechs).*gleich Druckknopf" "\"sechs\" and the \"=\" key again once the box is closed with Escape"
    # Beyond the calculator's range in a few keys: "+ % =" squares the
    # readout and divides it by a hundred, so six rounds take ten nines
    # past it.
    press 9
    # The German words for the nines, as num2words writes them.
    nines=(neun neunundneunzig neunhundertneunundneunzig neuntausendneunhundertneunundneunzig
        neunundneunzigtausendneunhundertneunundneunzig
        neunhundertneunundneunzigtausendneunhundertneunundneunzig
        "neun Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig"
        "neunundneunzig Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig"
        "neunhundertneunundneunzig Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig"
        "neun Milliarden neunhundertneunundneunzig Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig")
    for ((n = 0; n < ${#nines[@]}; n++)); do
        expect "^[^0-9]*$(said "${nines[n]}")" "the number so far, $((n + 1)) nines, on pressing 9"
        ((n + 1 < ${#nines[@]})) && xdotool key space
    done
    for round in 1 2 3 4 5 6; do
        press +
        expect "${german_number}[^.]*\. $" "the number \"+\" takes in round $round"
        press %
        expect "${german_number}[^.]*\. $" "its hundredths in round $round"
        press '='
        # The separator as the German word, the fraction digit by digit,
        # the exponent as a power of ten.
        ((round < 6)) && expect "Komma( [0-9])+ mal zehn hoch [^0-9 ]+" "the result in powers of ten after round $round"
    done
    expect "Calculator.*Die Zahl ist zu groß für den Rechner.*OK Druckknopf" "the too-large warning, in German"
    xdotool key Escape
    expect "gleich Druckknopf.*zehn hoch zweihundertsiebenundfünfzig|zehn hoch zweihundertsiebenundfünfzig.*gleich Druckknopf" "the result before, \"9,999999968E+257\", and the \"=\" key once the box is closed"
    echo "PASS: Orca spoke the German names, what every key pressed from the keyboard did, and both warnings"
    exit 0
fi

# English texts, but the decimal comma of a German user's numbers.
start_program \
    env -u LC_ALL LANG=C.UTF-8 LC_NUMERIC=de_DE.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb "$program"
expect "${tab_order[0]} push button" "the first key when the window opens"

# Tab through the other keys in tab order, and once more back to the
# first; half-way, where-am-I (keypad Enter) names the key with the focus.
for ((i = 1; i <= ${#tab_order[@]}; i++)); do
    name=${tab_order[i % ${#tab_order[@]}]}
    # The decimal key types a comma here, and is named for it.
    [ "$name" = "decimal point" ] && name="decimal comma"
    xdotool key Tab
    expect --or-cut-short "\b$name push button" "\"$name push button\" on Tab $i"
    if [ "$name" = three ]; then
        xdotool key KP_Enter
        expect "\bthree push button" "where-am-I on \"three\""
    fi
done

window=$(calculator_windows | head -n1)
[ -n "$window" ] || fail "no calculator window"
click() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" ${centre[$1]} click 1
}

# Every key is heard by its name as it takes the focus, then with the
# readout it leaves: a digit with the number typed so far. No digit may be
# spoken before the key's name: that would be the readout said twice.
click 1
expect "^[^0-9]*one push button[^0-9]*$(number 1)" "\"one push button\", then \"1\", on clicking 1"
click +
expect "^[^0-9]*plus push button[^0-9]*$(number 1)" "\"plus push button\", then \"1\", on clicking +"
click 2
expect "^[^0-9]*two push button[^0-9]*$(number 2)" "\"two push button\", then \"2\", on clicking 2"
click "="
expect "^[^0-9]*equals push button[^0-9]*$(number 3)" "\"equals push button\", then \"3\", on clicking ="

# The whole readout on demand: Orca's status-bar command (Orca key with
# keypad Enter, twice) and its flat review from the top of the window.
xdotool key Insert+KP_Enter Insert+KP_Enter
expect "$(number 3)statusbar" "the readout, \"3\", as the status bar"
xdotool key Insert+KP_Home
expect "^[^0-9]*$(number 3)" "the readout, \"3\", at the top of the flat review"
xdotool key KP_Subtract

click 6
expect "^[^0-9]*six push button[^0-9]*$(number 6)" "\"six push button\", then \"6\", on clicking 6"
click /
expect "^[^0-9]*divide push button[^0-9]*$(number 6)" "\"divide push button\", then \"6\", on clicking /"
click 0
expect "^[^0-9]*zero push button[^0-9]*$(number 0)" "\"zero push button\", then \"0\", on clicking 0"
click "="
expect "Calculator.*Can't divide by zero.*OK push button" "the warning on clicking ="
# Closing the box finishes the "=": the readout is spoken again, and the
# focus is back on the key.
xdotool key Return
expect --or-cut-short "$(number 6).*equals push button|equals push button.*$(number 6)" "\"6\" and the \"=\" key again after the box"
# The user's decimal separator, as the readout shows it.
click C
expect "^[^0-9]*clear push button[^0-9]*$(number 0)" "\"clear push button\", then \"0\", on clicking C"
# One key at a time: Orca cuts short what it is saying when the focus
# moves on, as it should for a user who clicks faster than it speaks.
click 7
expect "^[^0-9]*seven push button[^0-9]*$(number 7)" "\"seven push button\", then \"7\", on clicking 7"
# The separator is said as its word, and the decimal key is named for it.
click .
expect "^[^0-9]*decimal comma push button[^0-9]*$(number "7 comma")" "\"decimal comma push button\", then \"7 comma\", on clicking ."
click 5
expect "^[^0-9]*five push button[^0-9]*$(number "7 comma 5")" "\"five push button\", then \"7 comma 5\", on clicking 5"
click +
expect "^[^0-9]*plus push button[^0-9]*$(number "7 comma 5")" "\"plus push button\", then \"7 comma 5\", on clicking +"
echo "PASS: Orca spoke every key, the results and the warning"
