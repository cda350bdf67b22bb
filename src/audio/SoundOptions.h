#pragma once

// How a sound plays, each option by its name: `PlaySoundEffect(BUCKET, {.delay = 0.8f})`, never a
// lone number whose meaning hangs on its place.
struct SoundOptions {
    float volume = 1.0f;
    float delay = 0.0f;   // seconds before it starts
    bool queued = false;  // after the sounds of its kind queued before it, not at once
    bool loop = false;
};
