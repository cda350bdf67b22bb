# Sums exponentially decaying partials: bells, knocks, clanks and thumps.
#
# Reads lines of partials and writes mono samples in sox's text format (.dat)
# at rate `sr` for `dur` seconds (pass both with -v):
#
#   set attack=<s>               rise time of every partial (default 0.001)
#   <freq Hz> <amp> <t60 s> [end freq Hz|-] [start delay s]
#
# t60 is the time in which the partial falls by 60 dB. With an end frequency
# the partial glides there exponentially over its own t60 and then holds,
# which gives the drop in pitch of a struck drum or the rise of a plop.
# Phases start at zero, so the output is the same on every run.

BEGIN { PI = 3.14159265358979; if (sr == "") sr = 44100; np = 0; attack = 0.001 }
/^[ \t]*(#|$)/ { next }
$1 == "set" {
    for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == "attack") attack = kv[2] + 0 }
    next
}
{
    np++
    PF[np] = $1 + 0; PA[np] = $2 + 0; PT[np] = ($3 > 0.001) ? $3 + 0 : 0.001
    PE[np] = (NF >= 4 && $4 != "-") ? $4 + 0 : PF[np]
    PD[np] = (NF >= 5) ? int(($5 + 0) * sr + 0.5) : 0
}
END {
    print "; Sample Rate " sr
    print "; Channels 1"
    N = int(dur * sr + 0.5)
    atN = int(attack * sr); if (atN < 1) atN = 1
    for (p = 1; p <= np; p++) {
        ph[p] = 0; env[p] = PA[p]; f[p] = PF[p]
        # Per-sample factors: amplitude falls by 60 dB in t60, the frequency
        # moves to its end value over the same time.
        dk[p] = exp(-log(1000) / (PT[p] * sr))
        gl[p] = exp(log(PE[p] / PF[p]) / (PT[p] * sr))
        glN[p] = int(PT[p] * sr)
    }
    for (n = 0; n < N; n++) {
        v = 0
        for (p = 1; p <= np; p++) {
            m = n - PD[p]
            if (m < 0) continue
            ph[p] += f[p] / sr
            if (ph[p] >= 1) ph[p] -= 1
            a = env[p]
            if (m < atN) a *= m / atN
            v += a * sin(2 * PI * ph[p])
            env[p] *= dk[p]
            if (m < glN[p]) f[p] *= gl[p]
        }
        out[n] = v
        if (v > peak) peak = v; else if (-v > peak) peak = -v
    }
    # Written at a peak of one half: sox clips text samples beyond full scale
    # on reading, and recipes set their own levels afterwards.
    scale = (peak > 0) ? 0.5 / peak : 0
    for (n = 0; n < N; n++) printf "%.6f %.6g\n", n / sr, out[n] * scale
}
