# Multiplies a sound in sox's text format (.dat) by a breakpoint envelope.
#
#   -v points="T:LEVEL T:LEVEL ..."   times in seconds, rising; linear between
#   -v period=P                       optional: the pattern repeats every P s
#
# Before the first point the first level holds, after the last point the last
# level holds (unless the pattern repeats). Header lines pass through.
BEGIN {
    n = split(points, pts, " ")
    for (i = 1; i <= n; i++) { split(pts[i], tv, ":"); T[i] = tv[1] + 0; L[i] = tv[2] + 0 }
    period += 0
    j = 1
}
/^;/ { print; next }
{
    t = $1 + 0
    if (period > 0) { t = t - period * int(t / period); j = (t < T[j]) ? 1 : j }
    while (j < n && t >= T[j + 1]) j++
    if (t <= T[1]) g = L[1]
    else if (j >= n) g = L[n]
    else g = L[j] + (L[j + 1] - L[j]) * (t - T[j]) / (T[j + 1] - T[j])
    printf "%s %.6g\n", $1, $2 * g
}
