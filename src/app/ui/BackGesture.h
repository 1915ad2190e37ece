#pragma once
// The phone's back gesture, for which the desktop has Esc. It does what a user reaching for
// "back" would do, to what is on top: dismisses the phone's sheet that asks, taps the dialog's
// No or close button, an open option list's close button, else the back or close button of
// the panel on top. Tapping the button, rather than closing the panel here, keeps each
// screen's own way out: its questions, its clean-up and its analytics.
class QQuickItem;
class QuibixApp;

namespace BackGesture {
/// Whether a button took the gesture; `layouts` is the item that holds the panels' layouts.
/// Below the phone's sheets, nothing takes it while a panel opens or closes, while the loading
/// or screen mask covers the app, or on a screen without a way back, such as home with
/// no sheet open on it.
bool Perform(QuibixApp& app, QQuickItem* layouts);
} // namespace BackGesture
