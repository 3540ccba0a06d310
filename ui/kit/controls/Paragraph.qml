import QtQuick
import Torvek

// Text that wraps.
Body {
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
