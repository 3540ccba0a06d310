import Torvek

// A sender's initial on a tint of his colour.
Badge {
    size: 44
    color: Theme.faded(tone, 0.16)
}
