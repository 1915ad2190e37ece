#pragma once
// What the fault sweeps share: a private album, and how a run that a fault or a stray tap may
// stop anywhere must end: no loading mask left up, a screen that takes taps, no sign-in or
// success that the sandbox did not record, and no order or payment posted but by a tap that
// asked for it.
#include <utility>

class Journey;
class QTemporaryDir;

/// A private album in `dir`, so that the pictures a run saves stay out of the user's.
void useAlbumIn(Journey& j, const QTemporaryDir& dir);

/// The taps that asked the sandbox for what costs: the bound on what it may have had posted.
struct AskedByTaps {
    int orders = 0;   ///< Buy on a set's confirmation
    int payments = 0; ///< Next on the invoice form, which sends the payment
};

/// How long a step waits for what a sound answer would bring, and the app to settle.
constexpr int StepFrames = 600;

/// Fails the running test unless the app settles: the mask comes down (the share sheet that a
/// save waits on under its mask is cancelled), a dialog waiting for its answer gets Yes, a panel
/// settles, the screen it uncovers comes out from under its mask
/// too, and a finger can reach some control. False when any of that fails. `retried`, when
/// given, tells whether that Yes was a failed request's Retry, which sends the request again.
bool expectSettles(Journey& j, bool* retried = nullptr);
/// Fails it when the app is signed in with a token that the sandbox did not issue, or when
/// more orders or payments were posted than taps asked for.
void expectNothingFalse(Journey& j, const AskedByTaps& asked);
/// The failures that the running test has met so far.
int failuresSoFar();
