#!/usr/bin/env bash
# Checks the baked sound library against the list of clips the game asks for.
#
#   check-sounds.sh ASSET-DIR CATALOGUE     check every clip the catalogue lists
#   check-sounds.sh --self-test WORK-DIR    prove that each check catches its fault
#
# A clip fails when it is missing, not 44.1 kHz, silent, clipped (it reaches
# within 0.3 dB of full scale; the baker leaves about a decibel of headroom), or when more than 20 ms
# pass before it first reaches -40 dBFS. Music must last at least 40 s, and
# the music and the brushing loop must join end to start without a click:
# the step across the join may be at most twice the largest step between
# neighbouring samples within 50 ms of it on either side (lossy coding alone
# roughens a perfect join by a third), and the last 50 ms may not be more
# than 20 dB below the whole (a fade-out leaves a gap at every repeat). The
# brushing loop must also keep its level across the join: the change of level
# from its last 25 ms to its first may exceed the largest change between any
# two neighbouring 25 ms inside it by no more than 1 dB. Numbered variants of
# one effect must not be copies of each other, and must be equally loud: a
# family spreading over more than 1.5 dB fails (tools/sounds/family-spread,
# which also stops the build).
set -euo pipefail

FAILED=0
FAMILY_SPREAD="$(cd "$(dirname "$0")/../.." && pwd)/tools/sounds/family-spread"
fail() { echo "FAIL $1: $2"; FAILED=1; }

stat_line() {  # stat_line FILE LABEL: the overall value of one sox stats line
    sox "$1" -n stats 2>&1 | awk -v l="$2" 'index($0, l) == 1 { n = split(l, words, " "); print $(n + 1); exit }'
}

lead_ms() {  # milliseconds before the sound first reaches -40 dBFS
    local total kept ch rate
    total=$(soxi -s "$1"); ch=$(soxi -c "$1"); rate=$(soxi -r "$1")
    kept=$(sox "$1" -t s16 - silence 1 1s -40d 2>/dev/null | wc -c)
    echo $(( (total - kept / 2 / ch) * 1000 / rate ))
}

# Prints "<jump ratio> <end level dB>" for the join of a loop: its last 50 ms
# followed by its first 50 ms, every channel; the end level is the mean
# square of those last 50 ms against that of the whole.
join_report() {
    local f=$1 n w whole
    n=$(soxi -s "$f"); w=$(( $(soxi -r "$f") / 20 ))
    whole=$(sox "$f" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4; exit }')
    { sox "$f" -t dat - trim $((n - w))s 2>/dev/null | grep -v '^;'
      sox "$f" -t dat - trim 0 ${w}s 2>/dev/null | grep -v '^;'; } |
    awk -v w="$w" -v whole="$whole" '
    {
        for (c = 2; c <= NF; c++) {
            x = $c + 0
            if (NR > 1) {
                d = x - prev[c]; if (d < 0) d = -d
                if (NR == w + 1) { if (d > jump) jump = d }
                else if (d > other) other = d
            }
            prev[c] = x
            if (NR <= w) tail += x * x
        }
    }
    function db(v) { return v > 0 ? 10 * log(v) / log(10) : -200 }
    END {
        ratio = other > 0 ? jump / other : (jump > 0 ? 99 : 0)
        printf "%.3f %.1f\n", ratio, db(tail / (w * (NF - 1))) - whole
    }'
}

# Prints "<join dB> <largest inside dB>": the change of level between
# neighbouring 25 ms windows of a loop, across its join and at most inside.
level_steps() {
    local w=$(( $(soxi -r "$1") / 40 ))
    sox "$1" -t dat - 2>/dev/null | grep -v '^;' | awk -v w="$w" '
    function db(v) { return v > 0 ? 10 * log(v) / log(10) : -200 }
    { s = 0; for (c = 2; c <= NF; c++) s += $c * $c
      acc += s; ring[m++ % w] = s
      if (++i == w) { lv[n++] = db(acc); acc = 0; i = 0 } }
    END {
        for (k = 1; k < n; k++) { d = lv[k] - lv[k - 1]; if (d < 0) d = -d; if (d > most) most = d }
        # The window that ends the loop is its last w samples, whatever is
        # left over from the windows counted from the start.
        for (k = 0; k < w; k++) last += ring[k]
        j = lv[0] - db(last); if (j < 0) j = -j
        printf "%.1f %.1f\n", j, most
    }'
}

check_join() {  # check_join ENTRY FILE LEVEL(0|1)
    local ratio end joined most
    read -r ratio end < <(join_report "$2")
    awk -v r="$ratio" 'BEGIN { exit !(r > 2) }' \
        && fail "$1" "clicks where the loop joins (the step there is ${ratio}x the largest nearby)"
    awk -v e="$end" 'BEGIN { exit !(e < -20) }' \
        && fail "$1" "the loop fades out (its last 50 ms $end dB against the whole), so it gaps when it repeats"
    if [ "$3" = 1 ]; then
        read -r joined most < <(level_steps "$2")
        awk -v j="$joined" -v m="$most" 'BEGIN { exit !(j > m + 1) }' \
            && fail "$1" "its level jumps by $joined dB where the loop joins (at most $most dB inside it)"
    fi
    return 0
}

check_clip() {  # check_clip ASSET-DIR ENTRY
    local entry=$2 f="$1/$2.ogg" pk len rate lead
    if [ ! -f "$f" ]; then fail "$entry" "missing ($f)"; return; fi
    if ! sox "$f" -n stat >/dev/null 2>&1; then fail "$entry" "does not decode"; return; fi
    rate=$(soxi -r "$f")
    [ "$rate" = 44100 ] || fail "$entry" "sample rate $rate, not 44100"
    pk=$(stat_line "$f" "Pk lev dB")
    len=$(soxi -D "$f")
    if awk -v p="$pk" 'BEGIN { exit !(p == "-inf" || p < -40) }'; then
        fail "$entry" "silent (peak $pk dBFS)"; return
    fi
    awk -v p="$pk" 'BEGIN { exit !(p > -0.3) }' && fail "$entry" "clipped (peak $pk dBFS)"
    lead=$(lead_ms "$f")
    [ "$lead" -le 20 ] || fail "$entry" "starts with $lead ms of silence"
    case $entry in
    Sounds/Music/*)
        awk -v l="$len" 'BEGIN { exit !(l < 40) }' && fail "$entry" "lasts $len s, music needs at least 40"
        check_join "$entry" "$f" 0 ;;
    Sounds/Effects/tooth_clean)
        check_join "$entry" "$f" 1 ;;
    esac
    return 0
}

check_variants() {  # check_variants ASSET-DIR ENTRY...: numbered variants differ
    local dir=$1; shift
    local a b fa fb ra rd
    for a in "$@"; do
        [[ $a =~ _[0-9]+$ ]] || continue
        for b in "$@"; do
            [[ $b > $a && ${b%_*} == "${a%_*}" && $b =~ _[0-9]+$ ]] || continue
            fa="$dir/$a.ogg" fb="$dir/$b.ogg"
            [ -f "$fa" ] && [ -f "$fb" ] || continue
            ra=$(stat_line "$fa" "RMS lev dB")
            rd=$(sox -m "$fa" -v -1 "$fb" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4; exit }')
            # Two takes that cancel to 30 dB below the sound are one sound.
            awk -v a="$ra" -v d="$rd" 'BEGIN { exit !(d == "-inf" || d < a - 30) }' \
                && fail "$b" "is a copy of $a"
        done
    done
    return 0
}

check_library() {  # check_library ASSET-DIR CATALOGUE
    local entries=() e
    while IFS= read -r e || [ -n "$e" ]; do
        [ -n "$e" ] && entries+=("$e")
    done < "$2"
    [ ${#entries[@]} -gt 0 ] || fail "$2" "lists no clips"
    for e in "${entries[@]}"; do check_clip "$1" "$e"; done
    check_variants "$1" "${entries[@]}"
    local spread
    spread=$("$FAMILY_SPREAD" "$1" "$2") || true
    grep '^FAIL' <<<"$spread" || true
    grep -q '^FAIL' <<<"$spread" && FAILED=1
    return 0
}

# Each fixture carries one fault; the run over all of them must report
# exactly those faults, and nothing against the sound ones.
self_test() {
    local work=$1 d ok=1 out
    d="$work/Sounds/Effects"
    rm -rf "$work"; mkdir -p "$d" "$work/Sounds/Music"
    g() { local out=$1; shift; sox -R -n -r 44100 -c 1 "$out" "$@" 2>/dev/null; }
    g "$d/good.ogg"         synth 0.5 sine 440 fade q 0 0.5 0.1 gain -1
    g "$d/silent.ogg"       trim 0 0.5
    g "$d/loud.ogg"         synth 0.5 sine 440 gain 6
    g "$d/late.ogg"         synth 0.5 sine 440 gain -1 pad 0.05
    g "$d/twin_1.ogg"       synth 0.5 sine 660 fade q 0 0.5 0.1 gain -1
    cp "$d/twin_1.ogg" "$d/twin_2.ogg"
    g "$d/pair_1.ogg"       synth 0.5 sine 660 fade q 0 0.5 0.1 gain -1
    g "$d/pair_2.ogg"       synth 0.5 sine 880 fade q 0 0.5 0.1 gain -1
    # A quarter cycle over a whole number: the loop drops from a crest to zero.
    g "$d/tooth_clean.ogg"  synth 1.000568 sine 440 gain -1
    # 441 Hz fits a whole number of cycles into 40 s: a seamless loop.
    g "$work/Sounds/Music/1.ogg" synth 40 sine 441 gain -1
    g "$work/Sounds/Music/2.ogg" synth 10 sine 441 gain -1
    g "$work/Sounds/Music/3.ogg" synth 40 sine 441 gain -1 fade q 0 40 1
    printf '%s\n' Sounds/Effects/good Sounds/Effects/missing Sounds/Effects/silent \
        Sounds/Effects/loud Sounds/Effects/late Sounds/Effects/twin_1 Sounds/Effects/twin_2 \
        Sounds/Effects/pair_1 Sounds/Effects/pair_2 Sounds/Effects/tooth_clean \
        Sounds/Music/1 Sounds/Music/2 Sounds/Music/3 > "$work/catalogue.txt"
    out=$(check_library "$work" "$work/catalogue.txt" || true)
    echo "$out"
    expect() {  # expect ENTRY PATTERN: the report blames ENTRY for PATTERN
        grep -q "^FAIL $1: .*$2" <<<"$out" || { echo "self-test: no '$2' reported for $1"; ok=0; }
    }
    clean() {
        ! grep -q "^FAIL $1:" <<<"$out" || { echo "self-test: $1 is sound but was reported"; ok=0; }
    }
    expect Sounds/Effects/missing  "missing"
    expect Sounds/Effects/silent   "silent"
    expect Sounds/Effects/loud     "clipped"
    expect Sounds/Effects/late     "ms of silence"
    expect Sounds/Effects/twin_2   "copy of Sounds/Effects/twin_1"
    expect Sounds/Effects/tooth_clean "clicks where the loop joins"
    expect Sounds/Music/2          "music needs at least 40"
    expect Sounds/Music/3          "the loop fades out"
    grep -q "^FAIL family pair:" <<<"$out" && { echo "self-test: the even pair was reported as uneven"; ok=0; }
    clean Sounds/Effects/good
    clean Sounds/Effects/twin_1
    clean Sounds/Effects/pair_1
    clean Sounds/Effects/pair_2
    clean Sounds/Music/1
    # A second brushing loop joins smoothly but swells slowly from quiet to
    # loud, so its level drops back at every repeat.
    g "$work/quiet.wav" synth 2 sine 441 gain -25
    g "$work/swell.wav" synth 2 sine 441 fade t 2 gain -2
    sox -m "$work/quiet.wav" "$work/swell.wav" "$d/tooth_clean.ogg"
    out=$(check_clip "$work" Sounds/Effects/tooth_clean || true)
    echo "$out"
    expect Sounds/Effects/tooth_clean "level jumps by"
    grep -q "clicks" <<<"$out" && { echo "self-test: a smooth join was reported as a click"; ok=0; }
    # A family whose variants lie 3 dB apart in loudness fails, by the check
    # and by the tool the build runs; one within 1.5 dB passes.
    local fam="$work/family" spread
    rm -rf "$fam"; mkdir -p "$fam/Sounds/Effects"
    g "$fam/Sounds/Effects/uneven_1.ogg" synth 0.5 sine 500 fade q 0 0.5 0.1 gain -1
    g "$fam/Sounds/Effects/uneven_2.ogg" synth 0.5 sine 500 fade q 0 0.5 0.1 gain -4
    g "$fam/Sounds/Effects/even_1.ogg"   synth 0.5 sine 500 fade q 0 0.5 0.1 gain -1
    g "$fam/Sounds/Effects/even_2.ogg"   synth 0.5 sine 620 fade q 0 0.5 0.1 gain -1.8
    printf '%s\n' Sounds/Effects/uneven_1 Sounds/Effects/uneven_2 Sounds/Effects/even_1 Sounds/Effects/even_2 \
        > "$fam/catalogue.txt"
    out=$(FAILED=0; check_library "$fam" "$fam/catalogue.txt"; echo "failed=$FAILED")
    echo "$out"
    grep -q "^FAIL family uneven: .*spreads over 3.0 dB" <<<"$out" || { echo "self-test: the 3 dB family passed"; ok=0; }
    grep -q "^FAIL family even:" <<<"$out" && { echo "self-test: the even family was reported"; ok=0; }
    grep -q "failed=1" <<<"$out" || { echo "self-test: an uneven family did not fail the check"; ok=0; }
    if "$FAMILY_SPREAD" "$fam" "$fam/catalogue.txt" >/dev/null; then
        echo "self-test: family-spread passed a 3 dB family, so the build would bake it"; ok=0
    fi
    [ "$ok" = 1 ] && echo "self-test passed"
    [ "$ok" = 1 ]
}

case ${1:-} in
--self-test)
    [ $# -eq 2 ] || { echo "usage: $0 --self-test WORK-DIR" >&2; exit 2; }
    self_test "$2" ;;
*)
    [ $# -eq 2 ] || { echo "usage: $0 ASSET-DIR CATALOGUE | --self-test WORK-DIR" >&2; exit 2; }
    check_library "$1" "$2"
    n=$(grep -c . "$2")
    if [ "$FAILED" = 0 ]; then echo "all $n clips pass"; else exit 1; fi ;;
esac
