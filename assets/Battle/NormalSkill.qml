import "../UI/Kit"

// A missile.
Glyph {
    color: "white"
    name: "Orb"
    size: 110
}
