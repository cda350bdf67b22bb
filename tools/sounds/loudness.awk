# Loudest short-term loudness of a sound in sox's text format (.dat), in dB:
# the mean square over the loudest `win` seconds (default 0.2), all channels
# together, plus `offset` dB. Feed it sound already weighted for the ear (sox
# highpass 60 treble +4 1500, close to the K-weighting of loudness meters),
# so that a bright bell and a dull thump of equal loudness read alike. A clip
# shorter than the window is averaged over the whole window, since the ear
# too hears a very short sound as quieter.
BEGIN { if (win == "") win = 0.2; offset += 0; k = 0; best = 0 }
/^; Sample Rate/ { sr = $4 + 0; next }
/^; Channels/ { ch = $3 + 0; next }
/^;/ { next }
{
    if (!N) { N = int(win * sr); if (N < 1) N = 1 }
    s = 0
    for (c = 2; c <= NF; c++) s += $c * $c
    i = k % N
    if (k >= N) acc -= old[i]
    old[i] = s; acc += s
    k++
    if (acc > best) best = acc
}
END {
    ms = best / N / (ch > 0 ? ch : 1)
    if (ms <= 0) print "-inf"; else printf "%.1f\n", 10 * log(ms) / log(10) + offset
}
