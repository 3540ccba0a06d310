import QtQuick
import Torvek

// For what cannot be undone.
PrimaryButton {
    fill: Theme.faded(Theme.red, 0.16)
    tone: Theme.red
}
