# Look-ahead peak limiter over a mono sound in sox's text format (.dat).
#
#   -v boost=DB     gain before limiting
#   -v ceiling=DB   no sample leaves louder than this (default -1)
#
# Raises a peaky sound (a bell, a click) towards the loudness of the others
# without clipping it. The gain each sample needs is spread back over the
# look-ahead (2 ms, a minimum then a moving average over the same span), so
# that the gain is already down when a peak arrives and never moves in a
# step; it recovers over about 40 ms. Sounds are at most a few seconds long
# and are held in memory.
BEGIN {
    if (ceiling == "") ceiling = -1
    g0 = exp(boost * log(10) / 20); thr = exp(ceiling * log(10) / 20)
    n = 0
}
/^; Sample Rate/ { sr = $4 + 0; print; next }
/^;/ { print; next }
{ T[n] = $1; X[n] = $2 * g0; n++ }
END {
    L = int(0.002 * sr); if (L < 1) L = 1
    for (i = 0; i < n; i++) need[i] = 1
    # Minimum over the look-ahead: every sample up to L before a peak
    # already knows it.
    for (i = 0; i < n; i++) {
        a = X[i] < 0 ? -X[i] : X[i]
        if (a > thr) {
            r = thr / a
            for (j = i - L + 1; j <= i; j++) if (j >= 0 && need[j] > r) need[j] = r
        }
    }
    rel = 1 - exp(-1 / (0.04 * sr))
    g = 1; acc = 0
    for (i = 0; i < n; i++) {
        # Moving average over the L samples up to i: every one of them saw
        # the peak at i in its look-ahead, so the average is low enough.
        acc += need[i]; if (i >= L) acc -= need[i - L]
        box = acc / (i >= L ? L : i + 1)
        # The first L samples average over fewer values; take the strictest.
        if (i < L && need[i] < box) box = need[i]
        g = g + (1 - g) * rel
        if (box < g) g = box
        printf "%s %.6g\n", T[i], X[i] * g
    }
}
