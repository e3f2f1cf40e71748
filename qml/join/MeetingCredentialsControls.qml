import QtQuick
import QtQuick.Controls.Basic
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// The join form: session ID, name, connect, teacher sign-in and the footer links.
// The connect button's loading flag is the busy state of the form.
Item {
    id: form

    readonly property bool loading: connectButton.loading
    readonly property var _connection: Client?.connection
    readonly property var _discovery: Client?.discoveryManager

    function join() {
        if (!_connection || _connection.status !== Connection.Idle)
            return
        States.activeView = States.sessionView
        _serviceErrorCode = 0
        const idValid = meetingIdField.validate()
        const nameValid = nameField.validate()
        if (idValid && nameValid) {
            connectButton.loading = true
            if (Client.settings.askResolution) {
                _qualityDialog = mainWindow.dialog("streamingQualityDialog")
                _qualityDialog.meetingID = meetingIdField.text
                _qualityDialog.attendeeName = nameField.text
                _qualityDialog.open()
            } else {
                Client.startConnectionProcess(nameField.text, meetingIdField.text)
            }
        } else if (_discovery) {
            _discovery.resume()
        }
    }

    function stopLoading() {
        connectButton.loading = false
    }

    // The user stops a join under way (the cancel button or Escape).
    function cancel() {
        if (!loading)
            return
        stopLoading()
        if (_qualityDialog && _qualityDialog.opened)
            _qualityDialog.close()
        Client.cancelJoin()
        meetingIdField.forceActiveFocus()
    }

    // At start the meeting ID field takes the keyboard (later showings: onVisibleChanged).
    Component.onCompleted: if (visible) meetingIdField.forceActiveFocus()

    // The quality question closed without its button (Escape) stops the join.
    property var _qualityDialog: null
    Connections {
        target: form._qualityDialog
        function onDeclined() { form.cancel() }
    }

    // The meetings service's error code behind the error the meeting ID field shows, 0 when none.
    property int _serviceErrorCode: 0

    function _showConnectionError(code, serviceErrorCode) {
        _serviceErrorCode = serviceErrorCode || 0
        const show = function (title, text, positive, button) {
            mainWindow.dialog("mainModalDialog").showDialog(title, text, positive, [button], [])
        }
        switch (code) {
        case Connection.MeetingFull:
            show(Strings.meetingFullErrorDialogTitle, Strings.meetingFullErrorDialogText, true,
                 Strings.meetingFullErrorDialogButton)
            break
        case Connection.LoginAsTeacherNotAllowed:
            show(Strings.oauthTokenErrorDialogTitle, Strings.oauthTokenErrorDialogText, false,
                 Strings.oauthTokenErrorDialogButton)
            break
        case Connection.LoginAsTeacherNotSupported:
            show(Strings.loginAsTeacherNotSupportedDialogTitle, Strings.loginAsTeacherNotSupportedDialogText, false,
                 Strings.loginAsTeacherNotSupportedDialogButton)
            break
        case Connection.LoginAsTeacherModeratorModeDisabled:
            show(Strings.caatEnableModeratorModeTitle, Strings.caatEnableModeratorModeText, true, Strings.warningDialogOk)
            break
        case Connection.TeacherWithOldReceiverModeratorIsOff:
            show(Strings.caatFailedToConnect,
                 Strings.caatUpdateOldReceiverWithModeratorMode + "\n\n" + Strings.caatUpdateOldReceiverWithModeratorModeOff,
                 false, Strings.warningDialogOk)
            break
        case Connection.TeacherWithOldReceiverModeratorIsOn:
            show(Strings.caatFailedToConnect, Strings.caatUpdateOldReceiverWithModeratorMode, false, Strings.warningDialogOk)
            break
        case Connection.TeacherInLobbyNotSupportedYet:
            show(Strings.caatUnlimitedConnectionsNotSupportedYetTitle, Strings.caatUnlimitedConnectionsNotSupportedYetText,
                 false, Strings.warningDialogOk)
            break
        case Connection.ReceiverIdentityChanged:
            mainWindow.dialog("mainModalDialog").showDialog(Strings.identityChangedDialogTitle,
                                                            Strings.identityChangedDialogText.arg(ReceiverCertificates.lastRejectedAddress)
                                                            .arg(ReceiverCertificates.lastRejectedFingerprint), false,
                                                            [Strings.identityChangedTrustButton, Strings.identityChangedCancelButton],
                                                            [function () {
                                                                if (ReceiverCertificates.trustPresented(ReceiverCertificates.lastRejectedAddress))
                                                                    form.join()
                                                            }])
            break
        case Connection.UnknownError:
            show(Strings.connectionIssueErrorDialogTitle, Strings.connectionIssueErrorDialogText, true,
                 Strings.connectionIssueErrorDialogButton)
            break
        case Connection.BadStateOfReceiver:
        case Connection.BadMeetingId:
        case Connection.InitializationFailed:
        case Connection.SocketError:
        case Connection.JoinLobbyNotAvailable:
            meetingIdField.errorMode = true
            break
        default:
            show(Strings.unknownErrorDialogTitle, Strings.unknownErrorDialogText, false, Strings.unknownErrorDialogButton)
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        stopLoading()
        if (meetingIdField.text === "")
            meetingIdField.forceActiveFocus()
        else
            connectButton.forceActiveFocus()
    }

    Shortcut {
        sequence: "Escape"
        enabled: form.visible && form.loading
        onActivated: form.cancel()
    }

    Connections {
        target: form._connection
        ignoreUnknownSignals: true
        function onStatusChanged() {
            const status = form._connection.status
            if (status === Connection.Idle || status === Connection.Disconnected || status === Connection.Connected)
                form.stopLoading()
        }
        function onConnectionError(errorCode, serviceErrorCode) {
            form.stopLoading()
            form._showConnectionError(Number(errorCode), Number(serviceErrorCode || 0))
        }
    }

    Connections {
        target: Client
        ignoreUnknownSignals: true
        function onBroadcastAvailable() {
            mainWindow.dialog("mainModalDialog").showDialog(Strings.broadcastDialogTitle, Strings.broadcastDialogText, true,
                                                            [Strings.broadcastDialogAccept, null, Strings.broadcastDialogReject],
                                                            [function () {
                                                                form.stopLoading()
                                                                Client.startBroadcast()
                                                            }, null, function () {
                                                                Client.connectWithID()
                                                                Client.sendAnalyticPopupBtnJoinMeeting()
                                                            }], true, Popup.CloseOnEscape)
        }
        function onCredentialsCreateSessionError() {
            mainWindow.dialog("mainModalDialog").showDialog(Strings.oauthTokenErrorDialogTitle, Strings.oauthTokenErrorDialogText, false,
                                                            [Strings.oauthTokenErrorDialogButton], [])
        }
        function onLocalNetworkPermissionNotGranted() {
            form.stopLoading()
            mainWindow.dialog("mainModalDialog").showDialog(Strings.localNetworkAccessDialogTitle, Strings.localNetworkAccessDialogMessage, true,
                                                            [Strings.localNetworkAccessDialogOkBtnText,
                                                             Strings.localNetworkAccessDialogCancelBtnText],
                                                            [function () { Client.reviewPermissions() }])
        }
    }

    Connections {
        target: form._discovery
        ignoreUnknownSignals: true
        function onStateChanged() {
            const state = form._discovery.state
            if (state === DiscoveryManager.Validating) {
                meetingIdField.text = ""
                connectButton.loading = true
            } else if (state === DiscoveryManager.Idle) {
                form.stopLoading()
            }
        }
        function onReceiverSelected(meetingId) {
            meetingIdField.text = meetingId
            form.join()
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: Utils.scaleDimension(24)

        Column {
            width: parent.width
            spacing: Utils.scaleDimension(8)
            CustomText {
                objectName: "txtJoinTitle"
                width: parent.width
                text: States.teacherLogged ? Strings.joinMeetingPanelTeacherTitle : Strings.joinMeetingPanelTitle
                style: CustomText.Styles.HeadingsMediumBold
                color: Colors.colorTextPrimary
                wrapMode: Text.WordWrap
            }
            CustomText {
                objectName: "txtJoinSubtitle"
                width: parent.width
                text: States.teacherLogged ? Strings.joinMeetingPanelTeacherSubtitle : Strings.joinMeetingPanelSubtitle
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondary
                wrapMode: Text.WordWrap
            }
        }

        Loader {
            objectName: "teacherInfoContainer"
            width: parent.width
            active: States.teacherLogged
            visible: active && status === Loader.Ready
            source: Utils.existingComponent(Qt.resolvedUrl("../signin/TeacherInfoContainer.qml"))
        }

        CustomTextField {
            id: meetingIdField
            mode: CustomTextFieldStyle.mode.inverse
            objectName: "meetingIdField"
            width: parent.width
            focus: true
            title: Strings.joinMeetingIdTitle
            // With the service's code, when it gave one.
            errorText: form._serviceErrorCode > 0
                       ? Strings.joinMeetingErrorModeMeetingId + " (" + form._serviceErrorCode + ")"
                       : Strings.joinMeetingErrorModeMeetingId
            validator: Validators.meetingIdValidator
            inputMethodHints: Qt.ImhDigitsOnly
            enabled: !form.loading
            // The field passes Enter on whether or not its text is complete.
            Keys.onReturnPressed: form.join()
            Keys.onEnterPressed: form.join()
            onTextChanged: if (errorMode && acceptableInput) resetError()
        }

        CustomTextField {
            id: nameField
            mode: CustomTextFieldStyle.mode.inverse
            objectName: "nameField"
            width: parent.width
            title: Strings.joinMeetingNameTitle
            errorText: Strings.joinMeetingErrorModeName
            placeholderText: Strings.joinMeetingNameTextFieldHint
            validator: Validators.userNameValidator
            enabled: !form.loading
            Component.onCompleted: text = Client?.settings?.name || ""
            onTextChanged: {
                if (Client.settings && Client.settings.name !== text)
                    Client.settings.name = text
                if (errorMode && acceptableInput)
                    resetError()
            }
            Keys.onReturnPressed: form.join()
            Keys.onEnterPressed: form.join()
        }

        CustomButton {
            id: connectButton
            objectName: "btnConnect"
            anchors.right: parent.right
            implicitWidth: Math.max(Utils.scaleDimension(123), calculatedWidth)
            buttonAction: "default"
            type: "primary"
            buttonSize: "big"
            text: Strings.joinMeetingConnectBtn
            imageRightSource: Assets.icArrowRightDefaultIcon
            imagesShowDirection: true
            onClicked: form.join()
        }

        CustomButton {
            id: cancelJoinButton
            objectName: "btnCancelJoin"
            anchors.right: parent.right
            visible: form.loading
            buttonAction: "neutral"
            type: "secondary"
            buttonSize: "big"
            text: Strings.warningDialogCancel
            onClicked: form.cancel()
        }

        Column {
            objectName: "teacherSignInSection"
            width: parent.width
            spacing: Utils.scaleDimension(8)
            // Shown once its sign-in button can be loaded.
            visible: !States.teacherLogged && States.oAuthLoginEnabled && signInButton.status === Loader.Ready
            CustomText {
                width: parent.width
                text: Strings.joinMeetingTeacherConnectTitle
                style: CustomText.Styles.TextsLargeBold
                color: Colors.colorTextPrimary
                wrapMode: Text.WordWrap
            }
            CustomText {
                width: parent.width
                text: Strings.joinMeetingPanelTeacherSubtitle + "."
                style: CustomText.Styles.TextsMediumRegular
                color: Colors.colorTextSecondary
                wrapMode: Text.WordWrap
            }
            Loader {
                id: signInButton
                objectName: "oAuthSignInButton"
                source: Utils.existingComponent(Qt.resolvedUrl("../signin/OAuthSignInButton.qml"))
            }
        }
    }

    JoinMeetingPanelFooter {
        objectName: "joinMeetingPanelFooter"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
    }
}
