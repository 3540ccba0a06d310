import QtQuick
import Torvek

PrimaryButton {
    fill: Theme.line
    tone: Theme.text
}
