import QtQuick
import Screen 1.0

// Text in one of the design system's styles; left-aligned, right-aligned in mirrored
// (right-to-left) layouts. Its pixel size does not shrink below a readable minimum.
Text {
    id: control

    enum Styles {
        NumbersXLargeBold,
        NumbersLargeBold,
        HeadingsXLargeBold,
        HeadingsXLargeRegular,
        HeadingsLargeBold,
        HeadingsLargeRegular,
        HeadingsMediumBold,
        HeadingsMediumRegular,
        HeadingsSmallBold,
        HeadingsSmallRegular,
        TextsLargeRegular,
        TextsLargeBold,
        TextsMediumBold,
        TextsMediumRegular,
        TextsMediumBoldAction,
        TextsMediumRegularAction,
        TextsMediumRegularUnderline,
        TextsMediumBoldUnderline,
        TextsSmallBold,
        TextsSmallRegular,
        TextsSmallBoldAction,
        TextsSmallRegularAction,
        TextsSmallRegularUnderline,
        TextsSmallBoldUnderline,
        CaptionsLargeBold,
        CaptionsLargeRegular,
        CaptionsSmallBold,
        CaptionsSmallBoldUnderline,
        CaptionsSmallRegular,
        CaptionsSmallRegularUnderline
    }

    // Pixel size, line height, bold, underline, letter spacing; indexed by Styles.
    readonly property var _looks: [
        [104, 126, true, false, 4], [72, 88, true, false, 4],
        [48, 56, true, false, 0], [48, 56, false, false, 0],
        [40, 48, true, false, 0], [40, 48, false, false, 0],
        [32, 40, true, false, 0], [32, 40, false, false, 0],
        [24, 32, true, false, 0], [24, 32, false, false, 0],
        [20, 28, false, false, 0], [20, 28, true, false, 0],
        [16, 24, true, false, 0], [16, 24, false, false, 0], [16, 24, true, false, 0], [16, 24, false, false, 0],
        [16, 24, false, true, 0], [16, 24, true, true, 0],
        [14, 20, true, false, 0], [14, 20, false, false, 0],
        [14, 24, true, false, 0], [14, 24, false, false, 0],
        [14, 20, false, true, 0], [14, 20, true, true, 0],
        [12, 16, true, false, 0], [12, 16, false, false, 0],
        [10, 12, true, false, 0], [10, 12, true, true, 0], [10, 12, false, false, 0], [10, 12, false, true, 0]
    ]

    property int style: -1
    property string accName: objectName !== "" ? objectName : (parent ? parent.objectName : "")
    readonly property var _look: style >= 0 && style < _looks.length ? _looks[style] : null
    readonly property bool _qaOff: typeof qaLocatorsDisabled !== "undefined" && qaLocatorsDisabled

    // Shown as written: names of participants, receivers and shared items come from outside,
    // and markup in them must neither style the text nor load anything. A text of the
    // interface's own with markup asks for StyledText where it is used.
    textFormat: Text.PlainText
    color: Colors.colorTextPrimary
    font.family: _look && _look[2] ? Style.fontBold.font.family : Style.fontRegular.font.family
    font.bold: false
    readonly property real _pixelSize: Utils.scaleFont(_look ? _look[0] : 16)
    font.pixelSize: _pixelSize
    font.underline: _look ? _look[3] : false
    font.letterSpacing: _look ? _look[4] : 0
    lineHeightMode: Text.FixedHeight
    // The line keeps its proportion to the font, which may be larger than the scale gives.
    lineHeight: Math.round(_pixelSize * (_look ? _look[1] / _look[0] : 1.5))
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignLeft
    // Mirrored layouts move anchored texts and those in rows; a text placed at the start of a
    // plain item or column moves to its right edge. (Anchors, rows and layouts set x themselves.)
    readonly property bool _placesItself: LayoutMirroring.enabled && !!parent && parent.layoutDirection === undefined
                                         && parent.width !== undefined
    x: _placesItself ? parent.width - width : 0

    Accessible.role: _qaOff ? 0 : Accessible.StaticText
    Accessible.name: _qaOff ? "" : accName + "Txt" + (typeof qaToken !== "undefined" ? qaToken : "|") + text
}
