import QtQuick
import Torvek

// A club's name in a list, never cut: a long one takes a second line.
Strong {
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.05
}
