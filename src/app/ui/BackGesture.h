#pragma once
// The phone's back gesture, for which the desktop has Esc. It taps what a user reaching for
// "back" would tap: the dialog's No or close button when a dialog is up, else the back or
// close button of the panel on top. Tapping the button, rather than closing the panel here,
// keeps each screen's own way out: its questions, its clean-up and its analytics.
class QQuickItem;
class UIManager;

namespace BackGesture {
/// Whether a button took the gesture; `layouts` is the item that holds the panels' layouts.
/// Nothing takes it while a panel opens or closes, while the loading or screen mask covers
/// the app, or on a screen without a way back, such as home.
bool Perform(UIManager& ui, QQuickItem* layouts);
} // namespace BackGesture
