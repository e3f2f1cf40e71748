.pragma library
.import Halcyon 1.0 as Halcyon

// Helpers the meeting panels share. The states they compare with are the enumerations of the
// client types.

function isWhiteboard(session) {
    return !!session && session.type === Halcyon.Session.SessionTypeWhiteboard
}

// The presenter's name as the panels show it.
function presenterName(session, whiteboardText) {
    if (!session)
        return ""
    return isWhiteboard(session) ? whiteboardText : session.name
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
                              presenterName(presenter, strings.meetingPanelWhiteboardPresenter)),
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
