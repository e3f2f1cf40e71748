/*
 * Provides the text shapes that QML editors bind to and the tools that place them on a canvas. The
 * editor writes its cursor and selection into the item, and the character and paragraph getters
 * then answer for that place, so the positions have to arrive before a format is read. TextItem
 * adds the painted frame, and the sticky note types build on it with their own defaults. Both
 * tools serve touch events as well as shapes handed in through startShape, which they finish in
 * endShape.
 */
#pragma once

#include <whiteboard/shapeitems.h>
#include <whiteboard/textmodel.h>
#include <whiteboard/whiteboardtool.h>

#include <QPointer>
#include <QTextCursor>
#include <QUrl>

class QTextDocument;

namespace halcyon::whiteboard {

// A box of text on the page. While the user edits it, a QML text editor is its target and the
// item works on the editor's document: it keeps the document and the model's text in step and
// offers the formatting at the cursor to the editor's tool bar.
class TextShapeItem : public Shape<TextModel>
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool bulletList READ bulletList WRITE setBulletList NOTIFY bulletListChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)
public:
    explicit TextShapeItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

    QQuickItem *target() const { return m_target; }
    // The target has to expose a textDocument property holding a QQuickTextDocument; otherwise no
    // document is taken from it and targetChanged is not sent.
    void setTarget(QQuickItem *target);
    int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);
    int selectionStart() const { return m_selectionStart; }
    // Stored as given and clamped to the document only when a cursor is built, so it may arrive
    // before the text it refers to.
    void setSelectionStart(int position) { m_selectionStart = position; }
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position) { m_selectionEnd = position; }
    void setAlignment(Qt::Alignment alignment);
    bool bold() const;
    // Applies to the selection or, without one, to the word at the cursor, as the other character
    // setters here do.
    void setBold(bool value);
    bool italic() const;
    void setItalic(bool value);
    bool underline() const;
    void setUnderline(bool value);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QString fontFamily() const;
    void setFontFamily(const QString &family);
    bool bulletList() const;
    void setBulletList(bool value);
    // Comes from the model rather than the document, so it works with no editor attached. It is
    // transparent while there is no model.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QUrl fileUrl() const { return m_fileUrl; }
    void setFileUrl(const QUrl &url);
    // Null until setTarget has found a document, and null again once that document is destroyed.
    QTextDocument *document() const { return m_document; }

    void createDefaultModel() override;
    void connectModel() override;
    bool isValid() const override;
    bool hasContent() const override;
    QString text() const override;
    // Updates the document and the model, each only if it differs. Pass false for
    // notifyPersistence to change the text without sending this item's textChanged signal.
    Q_INVOKABLE void setText(QString text, bool notifyPersistence = true) override;
    bool pinchEnabled() const override { return false; }
    bool isInHitArea(QPointF point, int tolerance = -1) override;

    // Called with the box's final geometry and text. Set colorChanged when only the colour
    // differs, since resized is otherwise not sent for an unmoved box of the same size.
    Q_INVOKABLE void resizeFinished(QPointF positionValue, QSizeF sizeValue, QString text, bool colorChanged = false,
                                    bool notifyPersistence = true);

    // Virtual, like the font size below, because a sticky note has its own defaults and sizes its
    // text as a whole.
    virtual Qt::Alignment alignment() const;
    virtual int fontSize() const;
    virtual void setFontSize(int size);

signals:
    void targetChanged();
    void alignmentChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void fontFamilyChanged();
    void fontSizeChanged();
    void textColorChanged();
    void bulletListChanged();
    void backgroundColorChanged();
    void fileUrlChanged();

protected:
    // Returns a null cursor when there is no document, so callers have to test for that before
    // they read a format.
    QTextCursor textCursor() const;
    void mergeCharFormat(const QTextCharFormat &format);
    // Any new property read from the cursor needs its signal added here, or QML keeps showing the
    // value from the previous cursor position.
    void emitFormatSignals();
    // Puts text into the document: as rich text only for a box this user made, as plain text
    // for one that came from elsewhere.
    void showInDocument(const QString &text);

    // The document belongs to the editor and can disappear with it. The guarded pointer then turns
    // null, which the checks before each use rely on.
    QPointer<QTextDocument> m_document;
    QPointer<QQuickItem> m_target;
    // Starts at -1 so that the editor's first report of position 0 counts as a change and
    // announces the formats.
    int m_cursorPosition = -1;
    // Equal start and end mean that nothing is selected; character formats are then read at
    // m_cursorPosition.
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    QUrl m_fileUrl;
};

// Paints a dotted frame while the box is being drawn and no node in any other state.
class TextItem : public TextShapeItem
{
    Q_OBJECT
public:
    explicit TextItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// Gives the box a note's model and defaults: centred text, size 40 while none is set, and one size
// for the whole note.
class PostItShapeItem : public TextItem
{
    Q_OBJECT
public:
    explicit PostItShapeItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);
    void createDefaultModel() override;
    Qt::Alignment alignment() const override;
    int fontSize() const override;
    void setFontSize(int size) override;
};

// Replaces the dotted frame with a transparent one that is built in every state.
class PostItItem final : public PostItShapeItem
{
    Q_OBJECT
public:
    explicit PostItItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// Opens a text box where the user presses; dragging sizes it.
class TextTool : public WhiteboardTool
{
    Q_OBJECT
public:
    using WhiteboardTool::WhiteboardTool;
    // Opens a box only if no text is being edited and no other box is in progress.
    void pressEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void moveEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void releaseEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void startShape(IShape *shape, const QPointF &point) override;
    void updateShape(const QPointF &point) override;
    // Finishes a shape given to startShape, then schedules the tool's own deletion, so the tool
    // must not be used afterwards.
    void endShape(const QPointF &point, bool notify) override;
    void reset() override;
};

// Drops a square sticky note where the last finger is lifted.
class PostitTool : public WhiteboardTool
{
    Q_OBJECT
public:
    using WhiteboardTool::WhiteboardTool;
    void pressEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void moveEvent(const QPointF &, unsigned char, qint64) override {}
    void releaseEvent(const QPointF &point, unsigned char touchId, qint64 unused) override;
    void startShape(IShape *shape, const QPointF &point) override;
    // Sets the note's fixed size whatever the end point is and, as in TextTool, schedules the
    // tool's deletion.
    void endShape(const QPointF &point, bool notify) override;
    void reset() override;
};

} // namespace halcyon::whiteboard
