# A small cascade formant synthesiser for the game's cartoon voices.
#
# Reads a voice score and writes mono samples in sox's text format (.dat) at
# rate `sr` (pass -v sr=44100). A score is a list of lines:
#
#   set key=value ...          voice settings, before the first segment
#   <phone> <seconds> [key=value ...]
#
# Each segment moves the voice from where the previous one ended towards the
# segment's targets: the formants glide to the phone's formants over `tr`
# seconds (default 0.045, never longer than the segment), while pitch `f0`
# (Hz), voicing `av` (0..1) and aspiration `ah` (0..1) ramp linearly over the
# whole segment to the values given; a value not given keeps its last value.
# The phone "-" is a pause: no sound, formants stay where they are.
#
# Settings: f0 (starting pitch), fscale (formant scale: above 1 is a smaller
# creature), vib and vibdepth (vibrato rate in Hz and depth as a fraction of
# f0), jitter and shimmer (per-period random pitch and loudness wobble),
# drift (slow random pitch wander), breath (noise that rides on the voicing),
# oq (open part of each glottal period, 0.3..0.8), tilt (0..0.95, softens the
# source), seed (noise generator seed).
#
# The voice is deterministic: every random number comes from a seeded
# Park-Miller generator, whose products stay below 2^53 and are exact in any
# awk's doubles.

function rnd() {
    rng = (16807 * rng) % 2147483647
    return rng / 2147483647
}

# open: how much of the raw voice escapes past the formants (0 with the lips
# shut for a nasal, 1 for an open vowel).
function phone_def(name, f1, f2, f3, b1, b2, b3, open) {
    PF1[name] = f1; PF2[name] = f2; PF3[name] = f3
    PB1[name] = b1; PB2[name] = b2; PB3[name] = b3
    PO[name] = (open == "") ? 1 : open
}

function keyval(tok, arr,   eq) {
    eq = index(tok, "=")
    if (eq == 0) { print "voice.awk: bad token '" tok "' on line " NR > "/dev/stderr"; bad = 1; return }
    arr[substr(tok, 1, eq - 1)] = substr(tok, eq + 1) + 0
}

# Klatt's two-pole resonator: unity gain at 0 Hz, peak at f.
function res_coef(k, f, bw,   r) {
    r = exp(-PI * bw / sr)
    RC[k] = -r * r
    RB[k] = 2 * r * cos(2 * PI * f / sr)
    RA[k] = 1 - RB[k] - RC[k]
}

BEGIN {
    PI = 3.14159265358979
    if (sr == "") sr = 44100
    # Formants of a child's voice (Hz) and their bandwidths.
    phone_def("a",  1000, 1400, 3100,  90, 110, 170)
    phone_def("A",   850, 1600, 3300,  90, 110, 170)
    phone_def("ae", 1000, 2300, 3300,  90, 120, 170)
    phone_def("e",   700, 2600, 3500,  80, 120, 170)
    phone_def("i",   370, 3100, 3700,  70, 140, 200)
    phone_def("I",   530, 2700, 3600,  80, 130, 190)
    phone_def("o",   700, 1050, 3150,  90, 100, 170)
    phone_def("O",   550, 1000, 3100,  90, 100, 170)
    phone_def("U",   560, 1400, 3300,  90, 110, 170, 0.5)
    phone_def("u",   430, 1150, 3250,  80, 100, 170, 0.5)
    phone_def("r",   450, 1500, 2000,  90, 120, 150, 0.5)
    phone_def("er",  560, 1800, 2200,  90, 120, 150, 0.5)
    phone_def("w",   330,  750, 3000,  90, 120, 200, 0.5)
    phone_def("y",   320, 2900, 3600,  80, 150, 200, 0.5)
    phone_def("m",   280, 1100, 2500, 110, 300, 450, 0.05)
    phone_def("n",   300, 1700, 2700, 110, 300, 450, 0.05)
    phone_def("ng",  300, 2000, 2700, 110, 300, 450, 0.05)
    S["f0"] = 400; S["fscale"] = 1; S["vib"] = 5.5; S["vibdepth"] = 0.015
    S["jitter"] = 0.01; S["shimmer"] = 0.05; S["drift"] = 0.02; S["breath"] = 0.04
    S["oq"] = 0.6; S["tilt"] = 0.15; S["bypass"] = 0.1; S["seed"] = 12345
    nseg = 0
}

/^[ \t]*(#|$)/ { next }

$1 == "set" {
    for (i = 2; i <= NF; i++) keyval($i, S)
    next
}

{
    if (!($1 in PF1) && $1 != "-") { print "voice.awk: unknown phone '" $1 "' on line " NR > "/dev/stderr"; bad = 1; next }
    nseg++
    SEGP[nseg] = $1; SEGD[nseg] = $2 + 0
    for (i = 3; i <= NF; i++) {
        split("", kv); keyval($i, kv)
        for (k in kv) SEGK[nseg, k] = kv[k]
    }
}

END {
    if (bad) exit 1
    rng = int(S["seed"]) % 2147483646 + 1
    for (i = 0; i < 8; i++) rnd()
    fs = S["fscale"]
    print "; Sample Rate " sr
    print "; Channels 1"
    f0 = S["f0"]; av = 0; ah = 0
    # Current formants start at the first real phone so that the voice does
    # not glide in from nowhere.
    first = ""
    for (s = 1; s <= nseg; s++) if (SEGP[s] != "-") { first = SEGP[s]; break }
    if (first == "") first = "A"
    F[1] = PF1[first]; F[2] = PF2[first]; F[3] = PF3[first]; OPEN = PO[first]
    B[1] = PB1[first]; B[2] = PB2[first]; B[3] = PB3[first]
    for (k = 1; k <= 5; k++) { y1[k] = 0; y2[k] = 0 }
    phase = 0; perf0 = f0; peramp = 1; tiltY = 0; driftV = 0; driftT = 0
    n = 0
    for (s = 1; s <= nseg; s++) {
        p = SEGP[s]; N = int(SEGD[s] * sr + 0.5)
        f0s = f0; avs = av; ahs = ah
        f0e = ((s, "f0") in SEGK) ? SEGK[s, "f0"] : f0
        ave = ((s, "av") in SEGK) ? SEGK[s, "av"] : av
        ahe = ((s, "ah") in SEGK) ? SEGK[s, "ah"] : ah
        if (p == "-") { avs = 0; ave = 0; ahs = 0; ahe = 0 }
        tr = ((s, "tr") in SEGK) ? SEGK[s, "tr"] : 0.045
        trN = int(tr * sr); if (trN > N) trN = N; if (trN < 1) trN = 1
        for (k = 1; k <= 3; k++) { Fs[k] = F[k]; Bs[k] = B[k] }
        Os = OPEN; Ot = OPEN
        if (p != "-") {
            Ft[1] = PF1[p]; Ft[2] = PF2[p]; Ft[3] = PF3[p]; Ot = PO[p]
            Bt[1] = PB1[p]; Bt[2] = PB2[p]; Bt[3] = PB3[p]
        } else {
            for (k = 1; k <= 3; k++) { Ft[k] = F[k]; Bt[k] = B[k] }
        }
        for (i = 0; i < N; i++) {
            fr = i / N
            if (i % 16 == 0) {
                # Formant glide, eased in and out; coefficients are refreshed
                # every 16 samples, far faster than any formant moves.
                g = (i >= trN) ? 1 : 0.5 - 0.5 * cos(PI * i / trN)
                for (k = 1; k <= 3; k++) { F[k] = Fs[k] + (Ft[k] - Fs[k]) * g; B[k] = Bs[k] + (Bt[k] - Bs[k]) * g }
                OPEN = Os + (Ot - Os) * g
                res_coef(1, F[1] * fs, B[1])
                res_coef(2, F[2] * fs, B[2])
                res_coef(3, F[3] * fs, B[3])
                res_coef(4, 3900 * fs, 250)
                res_coef(5, 4800 * fs, 300)
            }
            f0 = f0s + (f0e - f0s) * fr
            av = avs + (ave - avs) * fr
            ah = ahs + (ahe - ahs) * fr
            t = n / sr
            # Slow random wander of the pitch: a new target every 0.15 s,
            # approached smoothly.
            if (t >= driftT) { driftTarget = (rnd() * 2 - 1) * S["drift"]; driftT = t + 0.15 }
            driftV += (driftTarget - driftV) * 0.0005
            inst = f0 * (1 + S["vibdepth"] * sin(2 * PI * S["vib"] * t) + driftV)
            phase += perf0 / sr
            if (phase >= 1) {
                phase -= 1
                perf0 = inst * (1 + (rnd() * 2 - 1) * S["jitter"])
                peramp = 1 + (rnd() * 2 - 1) * S["shimmer"]
            }
            # Glottal flow derivative: rises, then the sharp closure at the
            # end of the open phase excites the formants.
            if (phase < S["oq"]) { x = phase / S["oq"]; src = (2 * x - 3 * x * x) * peramp; gopen = 1 }
            else { src = 0; gopen = 0.25 }
            tiltY = tiltY * S["tilt"] + src * (1 - S["tilt"])
            nz = (rnd() + rnd() - 1)
            voiced = av * tiltY
            exc = voiced + nz * (ah + S["breath"] * av * gopen)
            # The cascade of resonators is the mouth; a little of the raw
            # voice bypasses it, as the air above the fifth formant; with the lips
            # shut (nasals) almost none does.
            v = exc
            for (k = 1; k <= 5; k++) {
                yy = RA[k] * v + RB[k] * y1[k] + RC[k] * y2[k]
                y2[k] = y1[k]; y1[k] = yy; v = yy
            }
            v += S["bypass"] * OPEN * (voiced - prevVoiced)
            prevVoiced = voiced
            out[n] = v
            if (v > peak) peak = v; else if (-v > peak) peak = -v
            n++
        }
    }
    # Written at a peak of one half: sox clips text samples beyond full scale
    # on reading, and recipes set their own levels afterwards.
    scale = (peak > 0) ? 0.5 / peak : 0
    for (i = 0; i < n; i++) printf "%.6f %.6g\n", i / sr, out[i] * scale
}
