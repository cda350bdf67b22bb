# Seeded white noise in sox's text format (.dat): `dur` seconds at rate `sr`,
# peak about 0.5. sox's own noise generators restart from one fixed seed in
# repeatable mode, so two noises layered in one effect would be identical;
# this one takes a seed per call (-v seed=N) and is the same on every run.
BEGIN {
    if (sr == "") sr = 44100
    rng = int(seed) % 2147483646 + 1
    # Small seeds start with small numbers; a few turns mix them up.
    for (i = 0; i < 8; i++) rng = (16807 * rng) % 2147483647
    print "; Sample Rate " sr
    print "; Channels 1"
    N = int(dur * sr + 0.5)
    for (n = 0; n < N; n++) {
        rng = (16807 * rng) % 2147483647
        printf "%.6f %.5f\n", n / sr, rng / 2147483647 - 0.5
    }
}
