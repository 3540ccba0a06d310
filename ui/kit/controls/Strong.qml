import QtQuick
import Torvek

// The name in a row.
Body {
    font.weight: Font.DemiBold
}
