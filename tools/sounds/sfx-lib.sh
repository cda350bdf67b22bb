# Building blocks for the effect recipes under assets/sounds/. Sourced by
# bake-effect; a recipe is a bash fragment that calls these functions and
# leaves its finished sound under the name "out".
#
# Sounds are named, not passed as paths: every function reads and writes
# "$W/<name>.wav" (mono, 44.1 kHz, 32-bit float) in the bake's private work
# folder, so recipes stay short and several bakes can run side by side.
#
#   gen NAME SOX-EFFECTS...       sound from nothing: "gen ding synth 0.3 sine 880"
#   fx IN OUT SOX-EFFECTS...      run effects over a sound (IN may equal OUT)
#   mix OUT IN[@DELAY][*VOL]...   mix sounds, each delayed (s) and scaled (linear)
#   chain OUT IN...               play sounds one after another
#   rest NAME SECONDS             silence
#   noise NAME SECONDS SEED [SOX-EFFECTS...]     seeded white noise
#   modal NAME SECONDS [SOX-EFFECTS...] <<EOF    decaying partials (modal.awk)
#   voice NAME [SOX-EFFECTS...] <<EOF            formant voice (voice.awk)
#   env IN OUT "T:LEVEL ..." [PERIOD] [-- SOX-EFFECTS...]   breakpoint envelope
#   crackle NAME SECONDS SEED COUNT [SOX-EFFECTS...]  clicks at random moments
#   loop_join NAME SECONDS OVERLAP                make a seamless loop (below)
#   rnd_seed N; rnd_int LO HI     deterministic random integers in $REPLY
#
# Every sox call runs in repeatable mode (-R) and any clipping inside sox
# stops the bake: a clipped intermediate cannot be repaired by normalising.

SR=44100
SFX_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
FMT=(-r "$SR" -c 1 -b 32 -e floating-point)

die() { echo "error: $*" >&2; exit 1; }

_sox() {
    local log
    if ! log=$(sox -R -V2 "$@" 2>&1); then
        echo "$log" >&2
        die "sox failed: sox $*"
    fi
    if grep -qi 'clipped' <<<"$log"; then
        echo "$log" >&2
        die "clipping in: sox $*"
    fi
}

_wav() { echo "$W/$1.wav"; }

_need() { [ -f "$(_wav "$1")" ] || die "no sound named '$1' (yet)"; }

gen() {
    local name=$1; shift
    _sox -n "${FMT[@]}" "$(_wav "$name")" "$@"
}

fx() {
    local in=$1 out=$2; shift 2
    _need "$in"
    local tmp="$W/.fx.$$.wav"
    _sox "$(_wav "$in")" "${FMT[@]}" "$tmp" "$@"
    mv "$tmp" "$(_wav "$out")"
}

rest() { gen "$1" trim 0 "$2"; }

chain() {
    local out=$1; shift
    local files=() s
    for s in "$@"; do _need "$s"; files+=("$(_wav "$s")"); done
    local tmp="$W/.cat.$$.wav"
    if [ ${#files[@]} -eq 1 ]; then
        cp "${files[0]}" "$tmp"
    else
        _sox "${files[@]}" "${FMT[@]}" "$tmp"
    fi
    mv "$tmp" "$(_wav "$out")"
}

mix() {
    local out=$1; shift
    local args=() tok name delay vol i=0
    for tok in "$@"; do
        name=${tok%%[@*]*}
        delay=0; vol=1
        [[ $tok == *@* ]] && { delay=${tok#*@}; delay=${delay%%\**}; }
        [[ $tok == *\** ]] && { vol=${tok#*\*}; vol=${vol%%@*}; }
        _need "$name"
        if [ "$delay" != 0 ]; then
            i=$((i + 1))
            _sox "$(_wav "$name")" "${FMT[@]}" "$W/.mix$i.wav" pad "$delay"
            args+=(-v "$vol" "$W/.mix$i.wav")
        else
            args+=(-v "$vol" "$(_wav "$name")")
        fi
    done
    local tmp="$W/.mixout.$$.wav"
    if [ ${#args[@]} -eq 3 ]; then
        _sox "${args[@]}" "${FMT[@]}" "$tmp"
    else
        _sox -m "${args[@]}" "${FMT[@]}" "$tmp"
    fi
    rm -f "$W"/.mix[0-9]*.wav
    mv "$tmp" "$(_wav "$out")"
}

noise() {
    local name=$1 dur=$2 seed=$3; shift 3
    awk -v sr="$SR" -v dur="$dur" -v seed="$seed" -f "$SFX_TOOLS/noise.awk" > "$W/.noise.dat" \
        || die "noise generator failed"
    _sox "$W/.noise.dat" "${FMT[@]}" "$(_wav "$name")" "$@"
}

modal() {
    local name=$1 dur=$2; shift 2
    awk -v sr="$SR" -v dur="$dur" -f "$SFX_TOOLS/modal.awk" > "$W/.modal.dat" \
        || die "modal synthesis of '$name' failed"
    _sox "$W/.modal.dat" "${FMT[@]}" "$(_wav "$name")" "$@"
}

voice() {
    local name=$1; shift
    awk -v sr="$SR" -f "$SFX_TOOLS/voice.awk" > "$W/.voice.dat" \
        || die "voice synthesis of '$name' failed"
    _sox "$W/.voice.dat" "${FMT[@]}" "$(_wav "$name")" "$@"
}

# Turns NAME, rendered OVERLAP seconds longer than the loop, into a loop of
# exactly SECONDS: the spare tail is faded out over the start while the
# start fades in (equal-power quarter-sine fades, right for noise-like
# sound). The last sample of the loop is then followed, when it wraps, by
# exactly the sample that followed it in the rendering.
loop_join() {
    local name=$1 len=$2 over=$3
    _need "$name"
    local src; src=$(_wav "$name")
    _sox "$src" "${FMT[@]}" "$W/.lj_body.wav" trim 0 "$len"
    _sox "$src" "${FMT[@]}" "$W/.lj_tail.wav" trim "$len" "$over" fade q 0 "$over" "$over"
    _sox "$W/.lj_body.wav" "${FMT[@]}" "$W/.lj_head.wav" trim 0 "$over" fade q "$over"
    _sox "$W/.lj_body.wav" "${FMT[@]}" "$W/.lj_rest.wav" trim "$over"
    _sox -m -v 1 "$W/.lj_head.wav" -v 1 "$W/.lj_tail.wav" "${FMT[@]}" "$W/.lj_join.wav"
    _sox "$W/.lj_join.wav" "$W/.lj_rest.wav" "${FMT[@]}" "$src"
    rm -f "$W"/.lj_*.wav
}

# A tiny linear congruential generator in bash arithmetic, so that recipes
# that scatter events (claps, crunches) place them the same way every time.
RND_STATE=1
rnd_seed() { RND_STATE=$(( ($1 % 2147483646) + 1 )); }
rnd_int() {
    RND_STATE=$(( (RND_STATE * 16807) % 2147483647 ))
    REPLY=$(( $1 + RND_STATE % ($2 - $1 + 1) ))
}

# Decimal helper for recipes: "ms 35" prints 0.035.
ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# Shapes a sound with a breakpoint envelope: env IN OUT "0:0 0.01:1 0.3:0"
# [PERIOD] (env.awk). Any sox effects after the envelope follow a "--".
env() {
    local in=$1 out=$2 points=$3 period=0; shift 3
    if [ $# -gt 0 ] && [ "$1" != "--" ]; then period=$1; shift; fi
    [ "${1:-}" = "--" ] && shift
    _need "$in"
    _sox "$(_wav "$in")" -t dat "$W/.env_in.dat"
    awk -v points="$points" -v period="$period" -f "$SFX_TOOLS/env.awk" "$W/.env_in.dat" > "$W/.env_out.dat" \
        || die "envelope of '$in' failed"
    _sox "$W/.env_out.dat" "${FMT[@]}" "$(_wav "$out")" "$@"
    rm -f "$W/.env_in.dat" "$W/.env_out.dat"
}

# Crackling: COUNT tiny clicks of noise at seeded random moments within
# SECONDS, each 0.3 ms up and 1.5 to 4 ms down, of random strength. The
# grain of a crunch, of foam, of applause. Shape the whole with env.
#   crackle NAME SECONDS SEED COUNT [SOX-EFFECTS...]
crackle() {
    local name=$1 dur=$2 seed=$3 count=$4; shift 4
    local total i pts
    total=$(awk -v d="$dur" 'BEGIN { printf "%d", d * 10000 }')   # in 0.1 ms
    rnd_seed "$seed"
    pts=$(for ((i = 0; i < count; i++)); do
            rnd_int 0 $((total - 50)); printf '%d ' "$REPLY"
            rnd_int 30 100; printf '%d ' "$REPLY"
            rnd_int 15 40; echo "$REPLY"
        done | sort -n | awk '
        # A click that starts before the last one has died starts after it,
        # so the breakpoints keep rising.
        { t = ($1 > last) ? $1 : last + 1
          printf "%.5f:0 %.5f:%.2f %.5f:0 ", t / 10000, (t + 3) / 10000, $2 / 100, (t + 3 + $3) / 10000
          last = t + 3 + $3 }')
    noise "$name.raw" "$dur" "$seed"
    env "$name.raw" "$name" "$pts" -- "$@"
}
