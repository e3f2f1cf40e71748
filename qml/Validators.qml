pragma Singleton
import QtQuick

// Input rules of the text fields.
Item {
    property alias screenCaptureFPSValidator: fpsValidator
    property alias meetingIdValidator: meetingIdValidator
    property alias userNameValidator: userNameValidator
    property alias nonEmptyFieldValidator: nonEmptyValidator
    property alias urlFieldValidator: urlValidator

    RegularExpressionValidator {
        id: fpsValidator
        regularExpression: /[0-9]{1}|[0-9]{2}|[0-9]{3}/
    }
    RegularExpressionValidator {
        id: meetingIdValidator
        regularExpression: /[0-9]{6}|[0-9]{10}/
    }
    RegularExpressionValidator {
        id: userNameValidator
        regularExpression: /^.{1,16}$/
    }
    RegularExpressionValidator {
        id: nonEmptyValidator
        regularExpression: /^(?!\s*$).+/
    }
    RegularExpressionValidator {
        id: urlValidator
        // The optional scheme applies to both host forms, so "http://10.1.2.3" is a web address too.
        regularExpression: /^(https?:\/\/)?(([a-zA-Z0-9-]+\.)+[a-zA-Z]{2,63}|(\d{1,3}\.){3}\d{1,3})(:\d{1,5})?(\/[^\s?#]*)?(\?[^\s#]*)?(#[^\s]*)?$/i
    }
}
