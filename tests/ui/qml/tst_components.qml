import QtQuick
import QtQuick.Controls.Basic
import QtTest
import CustomComponents 1.0
import Screen 1.0
import "qrc:/qml"

Item {
    id: window
    width: 1280
    height: 768

    Component { id: dialogComponent; MainModalDialog {} }
    Component { id: toastComponent; Toast {} }
    Component { id: buttonComponent; CustomButton {} }
    Component { id: fieldComponent; CustomTextField {} }
    Component { id: radioComponent; CustomRadioButton {} }
    Component { id: imageComponent; CustomImage {} }

    TestCase {
        name: "Validators"
        when: windowShown

        function acceptable(validator, text) {
            const input = Qt.createQmlObject('import QtQuick; TextInput {}', window)
            input.validator = validator
            input.text = text
            const result = input.acceptableInput
            input.destroy()
            return result
        }

        function test_validators_data() {
            return [
                { tag: "6 digits", validator: "meetingIdValidator", text: "123456", ok: true },
                { tag: "10 digits", validator: "meetingIdValidator", text: "2130706434", ok: true },
                { tag: "7 digits", validator: "meetingIdValidator", text: "1234567", ok: false },
                { tag: "9 digits", validator: "meetingIdValidator", text: "123456789", ok: false },
                { tag: "11 digits", validator: "meetingIdValidator", text: "12345678901", ok: false },
                { tag: "letters", validator: "meetingIdValidator", text: "12a456", ok: false },
                { tag: "one character", validator: "userNameValidator", text: "A", ok: true },
                { tag: "16 characters", validator: "userNameValidator", text: "abcdefghijklmnop", ok: true },
                { tag: "17 characters", validator: "userNameValidator", text: "abcdefghijklmnopq", ok: false },
                { tag: "empty name", validator: "userNameValidator", text: "", ok: false },
                { tag: "blank field", validator: "nonEmptyFieldValidator", text: "   ", ok: false },
                { tag: "filled field", validator: "nonEmptyFieldValidator", text: " x", ok: true },
                { tag: "url without scheme", validator: "urlFieldValidator", text: "www.example.com", ok: true },
                { tag: "url upper case", validator: "urlFieldValidator", text: "HTTPS://WWW.EXAMPLE.COM/A?B#C", ok: true },
                { tag: "ipv4 with port", validator: "urlFieldValidator", text: "10.1.2.3:8080/x", ok: true },
                { tag: "ipv4 with scheme", validator: "urlFieldValidator", text: "http://10.1.2.3", ok: true },
                { tag: "ftp scheme", validator: "urlFieldValidator", text: "ftp://example.com", ok: false },
                { tag: "single label host", validator: "urlFieldValidator", text: "http://intranet", ok: false },
                { tag: "space in path", validator: "urlFieldValidator", text: "example.com/a b", ok: false },
                { tag: "fps 3 digits", validator: "screenCaptureFPSValidator", text: "120", ok: true },
                { tag: "fps 4 digits", validator: "screenCaptureFPSValidator", text: "1200", ok: false }
            ]
        }
        function test_validators(data) {
            compare(acceptable(Validators[data.validator], data.text), data.ok)
        }

        function test_humanFileSize_data() {
            return [
                { tag: "0 bytes", bytes: 0, text: "0.0 KB" },
                { tag: "1 byte", bytes: 1, text: "0.1 KB" },
                { tag: "500 bytes", bytes: 500, text: "0.5 KB" },
                { tag: "1024 bytes", bytes: 1024, text: "1.0 KB" },
                { tag: "exactly 1 MiB", bytes: 1048576, text: "1.0 MB" },
                { tag: "just under 1 MiB", bytes: 1048575, text: "1.0 MB" },
                { tag: "1023.9 KB", bytes: 1023.9 * 1024, text: "1023.9 KB" },
                { tag: "exactly 1 GiB", bytes: 1024 * 1024 * 1024, text: "1.0 GB" },
                { tag: "just over 1024 KB", bytes: 1048577, text: "1.0 MB" },
                { tag: "1025 KB", bytes: 1025 * 1024, text: "1.0 MB" },
                { tag: "gigabytes", bytes: 5 * 1024 * 1024 * 1024, text: "5.0 GB" }
            ]
        }
        function test_humanFileSize(data) {
            compare(Strings.humanFileSize(data.bytes), data.text)
        }
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function button(dialog, name) {
            const found = findChild(dialog.contentItem, name)
            // The button row is laid out on the next frame.
            waitForItemPolished(found.parent)
            return found
        }

        function test_oneButtonEscapeRejectsWithoutCallback() {
            const dialog = createTemporaryObject(dialogComponent, window)
            let accepted = 0
            dialog.showDialog("Title", "Message", true, ["OK"], [function () { ++accepted }])
            tryCompare(dialog, "opened", true)
            verify(button(dialog, "btnDialogPrimary").visible)
            verify(!button(dialog, "btnDialogNegative").visible)
            verify(!button(dialog, "btnDialogSecondary").visible)
            verify(!button(dialog, "btnDialogWarning").visible)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(accepted, 0)
        }

        function test_sameAcceptFunctionRunsOnce() {
            const dialog = createTemporaryObject(dialogComponent, window)
            let accepted = 0
            const onAccept = function () { ++accepted }
            dialog.showDialog("A", "", true, ["OK"], [onAccept])
            dialog.showDialog("A", "", true, ["OK"], [onAccept])
            tryCompare(dialog, "opened", true)
            mouseClick(button(dialog, "btnDialogPrimary"))
            tryCompare(dialog, "visible", false)
            compare(accepted, 1)
        }

        function test_replacingCancelsOnce() {
            const dialog = createTemporaryObject(dialogComponent, window)
            let firstCancelled = 0
            let secondCancelled = 0
            let secondAccepted = 0
            dialog.showDialog("First", "", true, ["OK", "Cancel"], [null, function () { ++firstCancelled }])
            tryCompare(dialog, "opened", true)
            dialog.showDialog("Second", "", true, ["OK"], [function () { ++secondAccepted }])
            compare(firstCancelled, 1)
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(firstCancelled, 1)
            compare(secondAccepted, 0)

            dialog.showDialog("Third", "", true, ["OK", "Cancel"], [null, function () { ++secondCancelled }])
            tryCompare(dialog, "opened", true)
            mouseClick(button(dialog, "btnDialogNegative"))
            tryCompare(dialog, "visible", false)
            compare(secondCancelled, 1)
            compare(firstCancelled, 1)
        }

        function test_buttonSets_data() {
            return [
                { tag: "positive", positive: true, primary: true, secondary: true, warning: false, negative: true },
                { tag: "warning", positive: false, primary: false, secondary: false, warning: true, negative: true }
            ]
        }
        function test_buttonSets(data) {
            const dialog = createTemporaryObject(dialogComponent, window)
            let secondary = 0
            dialog.showDialog("T", "M", data.positive, ["Yes", "No", "Later"], [null, null, function () { ++secondary }])
            tryCompare(dialog, "opened", true)
            compare(button(dialog, "btnDialogPrimary").visible, data.primary)
            compare(button(dialog, "btnDialogSecondary").visible, data.secondary)
            compare(button(dialog, "btnDialogWarning").visible, data.warning)
            compare(button(dialog, "btnDialogNegative").visible, data.negative)
            if (data.secondary) {
                mouseClick(button(dialog, "btnDialogSecondary"))
                tryCompare(dialog, "visible", false)
                compare(secondary, 1)
            }
        }

        function test_keepOpenAfterAccept() {
            const dialog = createTemporaryObject(dialogComponent, window)
            let accepted = 0
            dialog.showDialog("Invite", "", true, ["Share"], [function () { ++accepted }], false)
            tryCompare(dialog, "opened", true)
            mouseClick(button(dialog, "btnDialogPrimary"))
            compare(accepted, 1)
            verify(dialog.visible)
        }
    }

    TestCase {
        name: "Toast"
        when: windowShown

        function test_restartAndEmpty() {
            const toast = createTemporaryObject(toastComponent, window)
            toast.show("first")
            tryCompare(toast, "opacity", 1)
            toast.show("second")
            tryCompare(toast, "opened", true)
            compare(toast.text, "second")
            // A full display time again after the restart.
            wait(toast.closeAfter - 500)
            verify(toast.visible)
            toast.show("")
            verify(!toast.visible)
        }

        function test_quickToastClosesAndHidesIcon() {
            const toast = createTemporaryObject(toastComponent, window)
            toast.showQuick("saved")
            compare(toast.closeAfter, 1000)
            compare(toast.showIcon, false)
            tryCompare(toast, "visible", false, 3000)
        }
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function test_loadingWinsOverDisabled() {
            const b = createTemporaryObject(buttonComponent, window, { text: "Go", loading: true, enabled: false })
            compare(b.status, "loading")
            compare(b.opacity, 1)
            b.loading = false
            compare(b.status, "disabled")
            compare(b.opacity, 0.5)
        }

        function test_bigButtonMinimumSize() {
            const b = createTemporaryObject(buttonComponent, window, { text: "A", buttonSize: "big" })
            verify(b.width >= Utils.scaleDimension(80))
            compare(b.height, Utils.scaleDimension(48))
            const small = createTemporaryObject(buttonComponent, window, { text: "A" })
            compare(small.height, Utils.scaleDimension(40))
        }

        function test_textFieldValidation() {
            const f = createTemporaryObject(fieldComponent, window, { width: 300, errorText: "Wrong ID" })
            let accepted = 0
            f.accepted.connect(function () { ++accepted })
            verify(!f.validate(Validators.meetingIdValidator))
            compare(f.errorMode, true)
            compare(f.status, "error")
            f.text = "12345"
            f.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(accepted, 0)
            f.text = "123456"
            keyClick(Qt.Key_Return)
            compare(accepted, 1)
            compare(f.errorMode, false)
            compare(f.status, "active")
        }

        function test_radioLooks() {
            const r = createTemporaryObject(radioComponent, window, { x: 50, y: 50, text: "Europe", checked: true })
            mouseMove(r, 5, 5)
            tryCompare(r, "hovered", true)
            compare(r._look.ring, "green")
            mousePress(r, 5, 5)
            compare(r._look.ring, Colors.switchEnableBg)
            mouseRelease(r, 5, 5)
        }

        function test_imageScalesWithInterface() {
            const img = createTemporaryObject(imageComponent, window, { source: Assets.appLogo })
            tryCompare(img, "implicitWidth", 160)
            compare(img.width, Utils.scaleDimension(160))
            compare(img.height, Utils.scaleDimension(48))
        }
    }
}
