.pragma library
.import Halcyon 1.0 as Halcyon

// Helpers the meeting panels share. The states they compare with are the enumerations of the
// client types.

function isWhiteboard(session) {
    return !!session && session.type === Halcyon.Session.SessionTypeWhiteboard
}

// The most of a participant's name the panels lay out: more than any of their boxes shows on a
// line, so that each still elides or wraps the name in its own way, while a name of any length
// (they come from the receiver) costs no more to lay out than this.
var kLongestShownName = 128

// A participant's name as the panels show it: a longer one is cut there and ends in an ellipsis
// (never between the two halves of a character outside the Basic Multilingual Plane).
function shownName(name) {
    name = name || ""
    if (name.length <= kLongestShownName)
        return name
    var end = kLongestShownName
    var last = name.charCodeAt(end - 1)
    if (last >= 0xD800 && last <= 0xDBFF)
        --end
    return name.slice(0, end) + "\u2026"
}

// The presenter's name as the panels show it.
function presenterName(session, whiteboardText) {
    if (!session)
        return ""
    return isWhiteboard(session) ? whiteboardText : shownName(session.name)
}

// The share-screen request of the meeting panels: with someone else presenting it asks
// first, otherwise the source chooser opens at once. acceptBlocked makes the question's
// accepting button do nothing while the signalling link is being re-established.
function requestShareScreen(client, strings, dialog, chooser, acceptBlocked) {
    var connection = client.connection
    var session = connection ? connection.session : null
    var presenter = connection?.meeting?.presenter
    if ((!session || !session.isAD) && presenter) {
        dialog.showDialog(strings.startShareScreenOtherPresentingDialogTitle.arg(
                              dialog.oneLineName(presenterName(presenter, strings.meetingPanelWhiteboardPresenter), true)),
                          strings.startShareScreenOtherPresentingDialogMessage, true,
                          [strings.startShareScreenOtherPresentingDialogOkBtn,
                           strings.startShareScreenOtherPresentingDialogCancelBtn],
                          [function () {
                              if (acceptBlocked && client.connection.reconnecting)
                                  return
                              chooser.showDialog()
                          }])
        return
    }
    chooser.showDialog()
}
