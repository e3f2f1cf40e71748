/*
 * Implements text boxes and sticky notes, and the tools that place them. An item sits between a
 * QML editor's document and its TextModel: setTarget finds the document, setText carries text to
 * both, and the formatting methods work through a cursor rebuilt from the stored cursor and
 * selection positions. With no document, the formatting getters return defaults and the setters
 * change no text. The tools either create a shape from touch events or adopt one through
 * startShape; both routes end by handing a valid shape to the canvas and deleting an invalid one.
 */
#include <whiteboard/textitems.h>

#include <whiteboard/outlinenode.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/textmodel.h>
#include <whiteboard/whiteboardcanvas.h>

#include <QFile>
#include <QFileInfo>
#include <QPainterPathStroker>
#include <QQmlFile>
#include <QQuickTextDocument>
#include <QSGNode>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>

namespace halcyon::whiteboard {

namespace {

// The dotted or solid frame of a text box, triangulated, in one colour.
QSGNode *frameNode(QQuickItem *item, QSGNode *oldNode, Qt::PenStyle style, const QColor &colour)
{
    QPainterPath path;
    // The pen is centred on the item's edge, so 1.5 of its 3 units fall outside the bounding
    // rectangle. The stroker turns the line into a fillable outline, and a solid style yields no
    // dashes.
    path.addRect(item->boundingRect());
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setWidth(3);
    stroker.setDashPattern(style);
    return outlineNode(item, stroker.createStroke(path), colour, oldNode);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Text box

TextShapeItem::TextShapeItem(QQuickItem *parent, TextModel *model) : Shape<TextModel>(parent, model)
{
    m_boxSelectable = true;
}

void TextShapeItem::createDefaultModel()
{
    // A model given to the constructor is kept; only an item without one gets a new model.
    if (!m_model)
        m_model = new TextModel;
}

void TextShapeItem::connectModel()
{
    Shape<TextModel>::connectModel();
    if (!m_model)
        return;
    connect(m_model, &TextModel::backgroundColorChanged, this, &TextShapeItem::backgroundColorChanged);
    // Reaching the Drawed state needs a paint, because TextItem removes its dotted frame in
    // updatePaintNode.
    connect(m_model, &ShapeModel::currentStateChanged, this, [this] {
        if (m_model->currentState() == VellumTypes::Drawed)
            update();
    });
}

bool TextShapeItem::isValid() const
{
    return m_model && !m_model->text().isEmpty();
}

// Stricter than isValid: a model text of two spaces is valid, yet it has no content.
bool TextShapeItem::hasContent() const
{
    return m_model && !m_model->text().trimmed().isEmpty();
}

QString TextShapeItem::text() const
{
    return m_model ? m_model->text() : QString();
}

// The whole box counts as hit, not just the letters, and the tolerance is ignored. The point has
// to be in the item's own coordinates, since that is what boundingRect() uses.
bool TextShapeItem::isInHitArea(QPointF point, int)
{
    return boundingRect().contains(point);
}

void TextShapeItem::showInDocument(const QString &text)
{
    if (!m_document)
        return;
    if (createByUser())
        m_document->setHtml(text);
    else
        m_document->setPlainText(text);
}

void TextShapeItem::setText(QString text, bool notifyPersistence)
{
    // Document and model are compared separately, since either may already hold the text. Leaving
    // an equal document alone matters while the user types: setting its content again would
    // discard the undo history and lose the cursor's place.
    if (m_document) {
        const QString shown = createByUser() ? m_document->toHtml() : m_document->toPlainText();
        if (shown != text)
            showInDocument(text);
    }
    if (m_model && m_model->text() != text) {
        m_model->setText(text);
        // The signal goes out only for a real change of the model's text, and a caller passing
        // false changes the text without it.
        if (notifyPersistence)
            emit textChanged(QString::fromLatin1(id()), notifyPersistence);
    }
}

void TextShapeItem::setTarget(QQuickItem *target)
{
    m_target = target;
    if (!target)
        return;
    auto *quickDocument = target->property("textDocument").value<QQuickTextDocument *>();
    if (!quickDocument)
        return;
    m_document = quickDocument->textDocument();
    // This must follow the assignment of m_document, which showInDocument writes to. The editor's
    // own content is replaced by the model's text at this point.
    showInDocument(text());
    emit targetChanged();
}

QTextCursor TextShapeItem::textCursor() const
{
    if (!m_document)
        return QTextCursor();
    QTextCursor cursor(m_document);
    // characterCount() includes the closing paragraph separator, so the last valid position is one
    // less: "abc" counts 4 and allows 0 to 3. Clamping also turns the initial cursor position of
    // -1 into 0, and covers stored positions left behind by a text that has become shorter.
    const int last = qMax(0, m_document->characterCount() - 1);
    if (m_selectionStart == m_selectionEnd) {
        cursor.setPosition(qBound(0, m_cursorPosition, last));
    } else {
        // The start becomes the anchor and the end the cursor's position, so block queries on this
        // cursor answer for the block at the selection's end.
        cursor.setPosition(qBound(0, m_selectionStart, last));
        cursor.setPosition(qBound(0, m_selectionEnd, last), QTextCursor::KeepAnchor);
    }
    return cursor;
}

void TextShapeItem::mergeCharFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    // With nothing selected, the format goes to the word around the cursor. Merging changes just
    // the properties set in the format, so making a word bold keeps its colour and size.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
}

void TextShapeItem::emitFormatSignals()
{
    // The getters compute their values from the document on demand, so bound QML has to be told to
    // read them again whenever the place they are read from changes.
    emit fontFamilyChanged();
    emit alignmentChanged();
    emit boldChanged();
    emit italicChanged();
    emit underlineChanged();
    emit fontSizeChanged();
    emit textColorChanged();
    emit backgroundColorChanged();
    emit bulletListChanged();
}

void TextShapeItem::setCursorPosition(int position)
{
    if (m_cursorPosition == position)
        return;
    m_cursorPosition = position;
    emitFormatSignals();
}

Qt::Alignment TextShapeItem::alignment() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? Qt::AlignLeft : cursor.blockFormat().alignment();
}

void TextShapeItem::setAlignment(Qt::Alignment alignment)
{
    if (m_document) {
        QTextCursor cursor(m_document);
        // The cursor is built from the selection positions alone, not from m_cursorPosition. If
        // both are equal, the block at that position is aligned; otherwise each block the
        // selection touches is.
        const int last = qMax(0, m_document->characterCount() - 1);
        cursor.setPosition(qBound(0, m_selectionStart, last));
        cursor.setPosition(qBound(0, m_selectionEnd, last), QTextCursor::KeepAnchor);
        QTextBlockFormat format;
        format.setAlignment(alignment);
        // Merging keeps the other block properties, such as the indent and list membership, which
        // setBlockFormat would replace.
        cursor.mergeBlockFormat(format);
    }
    emit alignmentChanged();
}

bool TextShapeItem::bold() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return false;
    const QTextCharFormat format = cursor.charFormat();
    // Text without an explicit weight counts as normal, 400. Only exactly 700 reads as bold, so a
    // weight of 600 gives false.
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : 400;
    return weight == 700;
}

void TextShapeItem::setBold(bool value)
{
    QTextCharFormat format;
    format.setFontWeight(value ? 700 : 400);
    mergeCharFormat(format);
    emit boldChanged();
}

bool TextShapeItem::italic() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.isNull() && cursor.charFormat().fontItalic();
}

void TextShapeItem::setItalic(bool value)
{
    QTextCharFormat format;
    format.setFontItalic(value);
    mergeCharFormat(format);
    emit italicChanged();
}

bool TextShapeItem::underline() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.isNull() && cursor.charFormat().fontUnderline();
}

void TextShapeItem::setUnderline(bool value)
{
    QTextCharFormat format;
    // fontUnderline() is true just for a single underline, so the getter reads back what is
    // written here.
    format.setUnderlineStyle(value ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeCharFormat(format);
    emit underlineChanged();
}

QColor TextShapeItem::textColor() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? QColor(Qt::black) : cursor.charFormat().foreground().color();
}

void TextShapeItem::setTextColor(const QColor &color)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    mergeCharFormat(format);
    emit textColorChanged();
}

QString TextShapeItem::fontFamily() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return QString();
    // A format may list several families as fallbacks; the first one stands for the text.
    const QStringList families = cursor.charFormat().fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

void TextShapeItem::setFontFamily(const QString &family)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    mergeCharFormat(format);
    emit fontFamilyChanged();
}

int TextShapeItem::fontSize() const
{
    const QTextCursor cursor = textCursor();
    // Fractions are cut off, so 12.5 reads as 12. Text with no point size set gives 0, the same as
    // having no document.
    return cursor.isNull() ? 0 : int(cursor.charFormat().fontPointSize());
}

void TextShapeItem::setFontSize(int size)
{
    if (!m_document)
        return;
    // Zero is what the getter returns for an unset size, so it is not written into the text. The
    // signal still goes out, which makes bound controls read the current value again.
    if (size != 0) {
        QTextCharFormat format;
        format.setFontPointSize(size);
        mergeCharFormat(format);
    }
    emit fontSizeChanged();
}

bool TextShapeItem::bulletList() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.isNull() && cursor.currentList() != nullptr;
}

void TextShapeItem::setBulletList(bool value)
{
    if (m_document) {
        QTextCursor cursor(m_document);
        const int last = qMax(0, m_document->characterCount() - 1);
        cursor.setPosition(qBound(0, m_selectionStart, last));
        cursor.setPosition(qBound(0, m_selectionEnd, last), QTextCursor::KeepAnchor);
        if (value) {
            // Every block in the selection becomes an item of one new list.
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList *list = cursor.currentList()) {
            // Only the block at the selection's end is taken out of the list.
            list->remove(cursor.block());
            // The format has to be read after remove(). A copy taken earlier would still name the
            // list, and setting it would put the block back. remove() also moves the list's indent
            // into the block, which is why the indent is cleared here.
            QTextBlockFormat format = cursor.blockFormat();
            format.setIndent(0);
            cursor.setBlockFormat(format);
        }
    }
    emit bulletListChanged();
}

QColor TextShapeItem::backgroundColor() const
{
    return m_model ? m_model->backgroundColor() : QColor(Qt::transparent);
}

void TextShapeItem::setBackgroundColor(const QColor &color)
{
    // No signal is sent here: the model reports a real change, and connectModel forwards it.
    if (m_model)
        m_model->setBackgroundColor(color);
}

void TextShapeItem::setFileUrl(const QUrl &url)
{
    // Setting the same URL again does not read the file again.
    if (m_fileUrl == url)
        return;
    m_fileUrl = url;
    QFile file(QQmlFile::urlToLocalFileOrQrc(url));
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        // A file's text is taken as plain text, whatever markup it holds, and kept as this
        // box's own rich text from then on.
        QTextDocument plain;
        plain.setPlainText(QString::fromLocal8Bit(file.readAll()));
        setText(plain.toHtml(), true);
        // Loading a file is not an edit, so the document starts out as unmodified.
        if (m_document)
            m_document->setModified(false);
        emitFormatSignals();
    }
    // Sent for each new URL, even when the file is missing or cannot be opened; the text then
    // stays as it was.
    emit fileUrlChanged();
}

void TextShapeItem::resizeFinished(QPointF positionValue, QSizeF sizeValue, QString text, bool colorChanged,
                                   bool notifyPersistence)
{
    if (!m_model)
        return;
    bool positionChanged = false;
    // Position and size are compared with the values last reported, so the model's setters run
    // only for what has moved or grown.
    if (positionValue != m_lastDragPosition) {
        m_lastDragPosition = positionValue;
        m_model->setPosition(positionValue);
        positionChanged = true;
    }
    if (sizeValue != m_lastSize) {
        m_lastSize = sizeValue;
        m_model->setSize(sizeValue);
        m_model->setText(text);
    } else {
        // The text may have changed although the box has not. It goes straight to the model, and
        // resized is held back unless the position or colour changed too.
        m_model->setText(text);
        if (!positionChanged && !colorChanged)
            return;
    }
    // By now the model holds the new position, size and text, so a directly connected listener
    // reads matching values.
    emit resized(QString::fromLatin1(id()), ShapeResize{positionValue, sizeValue}, notifyPersistence);
}

TextItem::TextItem(QQuickItem *parent, TextModel *model) : TextShapeItem(parent, model)
{
}

QSGNode *TextItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!m_model || m_model->currentState() != VellumTypes::Drawing) {
        // The item has to delete its old node itself when it returns null; the scene graph does
        // not do it. The frame is thus visible only in the Drawing state.
        delete oldNode;
        return nullptr;
    }
    return frameNode(this, oldNode, Qt::DotLine, QColor(0, 0, 0, 255));
}

// ---------------------------------------------------------------------------------------------
// Sticky note

PostItShapeItem::PostItShapeItem(QQuickItem *parent, TextModel *model) : TextItem(parent, model)
{
}

void PostItShapeItem::createDefaultModel()
{
    if (!m_model) {
        m_model = new PostItModel;
        // TextModel's constructor sets the type to Text, so the note's own type is set here, along
        // with its yellow background.
        m_model->setType(VellumTypes::PostIt);
        m_model->setBackgroundColor(QColor(QStringLiteral("#ffe401")));
    }
}

Qt::Alignment PostItShapeItem::alignment() const
{
    // Before an editor is attached there is no block to ask, and a note is centred by default.
    return m_document ? TextItem::alignment() : Qt::AlignHCenter;
}

int PostItShapeItem::fontSize() const
{
    const int size = TextItem::fontSize();
    // An unset size shows as 40, so a new note has a usable size before any text is formatted.
    return size == 0 ? 40 : size;
}

// Unlike a text box, a note has one size for all its text, so the selection is ignored.
void PostItShapeItem::setFontSize(int size)
{
    if (!m_document)
        return;
    QTextCursor start(m_document);
    // The size at the start of the document stands for the whole note. If it already matches,
    // nothing is merged and no signal is sent.
    if (int(start.charFormat().fontPointSize()) == size)
        return;
    QTextCursor all(m_document);
    all.setPosition(0);
    all.setPosition(qMax(0, m_document->characterCount() - 1), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontPointSize(size);
    all.mergeCharFormat(format);
    emit fontSizeChanged();
}

PostItItem::PostItItem(QQuickItem *parent, TextModel *model) : PostItShapeItem(parent, model)
{
}

QSGNode *PostItItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The frame is built in every state but in a transparent colour, so the note has a node and
    // shows no border.
    return frameNode(this, oldNode, Qt::SolidLine, QColor(Qt::transparent));
}

// ---------------------------------------------------------------------------------------------
// Tools

void TextTool::pressEvent(const QPointF &point, unsigned char touchId, qint64)
{
    if (!m_canvas)
        return;
    // While a text is being edited, a press only ends the editing: the canvas takes the focus and
    // no new box is opened.
    if (m_canvas->textEditorActive()) {
        m_canvas->forceActiveFocus();
        m_canvas->setTextEditorActive(false);
        return;
    }
    // One box at a time: a second finger pressed during a drag creates nothing.
    if (!m_shapesInProgress.isEmpty())
        return;
    IShape *item = ShapeFactory::instance().createItemOfType(m_canvas->currentShapeType(), m_canvas);
    if (!item)
        return;
    item->setShapePosition(point);
    item->setShapeSize(QSizeF(450, 60));
    m_shapesInProgress.insert(touchId, item);
    emit shapeStart(item, point);
}

void TextTool::moveEvent(const QPointF &point, unsigned char touchId, qint64)
{
    // value() gives null for a touch that opened no box, such as that second finger, so its moves
    // are ignored.
    IShape *item = m_shapesInProgress.value(touchId);
    if (!item)
        return;
    item->addPoint(point);
    emit shapeUpdate(item->id(), item->shapeType(), point);
}

void TextTool::releaseEvent(const QPointF &point, unsigned char touchId, qint64)
{
    IShape *item = m_shapesInProgress.value(touchId);
    if (!item || !m_canvas)
        return;
    if (item->isValid()) {
        // A plain click or short drag gets the default size. Both sides must be under 200: a box
        // of 100 by 150 becomes 450 by 60, while 250 by 50 is kept.
        if (item->width() < 200 && item->height() < 200)
            item->setShapeSize(QSizeF(450, 60));
        // The shape is on the canvas and in its final state before shapeEnd is sent, so listeners
        // find it complete.
        m_canvas->addShape(item, true);
        item->setCurrentState(VellumTypes::Drawed);
        emit shapeEnd(item->id(), item->shapeType(), point);
        m_canvas->setActionInProgress(false);
    } else {
        VELLUM_WARN(QStringLiteral("Shape with id%1 is not valid").arg(QString::fromLatin1(item->id())));
        delete item;
    }
    // In both branches the tool has given up the shape, so the entry must go, or reset() would
    // delete it a second time.
    m_shapesInProgress.remove(touchId);
}

void TextTool::startShape(IShape *shape, const QPointF &point)
{
    if (!shape)
        return;
    // An adopted shape is kept outside m_shapesInProgress, so touch events and reset() do not
    // reach it here.
    m_adoptedShape = shape;
    shape->setShapePosition(point);
    shape->setShapeSize(QSizeF(450, 60));
}

void TextTool::updateShape(const QPointF &point)
{
    if (m_adoptedShape)
        m_adoptedShape->addPoint(point);
}

void TextTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = m_adoptedShape;
    if (!shape || !m_canvas)
        return;
    // Cleared first, so that a second endShape finds nothing and returns.
    m_adoptedShape = nullptr;
    if (shape->width() < 200 && shape->height() < 200)
        shape->setShapeSize(QSizeF(450, 60));
    // An adopted box ends as Locked, whereas one drawn by touch ends as Drawed.
    shape->setCurrentState(VellumTypes::Locked);
    if (shape->isValid()) {
        m_canvas->addShape(shape, notify);
    } else {
        VELLUM_WARN(QStringLiteral("Shape with id%1 is not valid").arg(QString::fromLatin1(shape->id())));
        delete shape;
    }
    // The tool serves one adopted shape and then removes itself. Deletion waits for the event
    // loop, so the current call can finish.
    deleteLater();
}

void TextTool::reset()
{
    // Shapes still in this map have not been handed to the canvas, so the tool deletes them.
    for (IShape *shape : qAsConst(m_shapesInProgress))
        delete shape;
    WhiteboardTool::reset();
}

void PostitTool::pressEvent(const QPointF &, unsigned char touchId, qint64)
{
    // A null entry merely counts the finger; the note is not created until release.
    m_shapesInProgress.insert(touchId, nullptr);
}

void PostitTool::releaseEvent(const QPointF &point, unsigned char touchId, qint64)
{
    m_shapesInProgress.remove(touchId);
    // With two fingers down, the first release leaves one entry and returns here; the second
    // empties the map and places the note.
    if (!m_shapesInProgress.isEmpty() || !m_canvas)
        return;
    IShape *item = ShapeFactory::instance().createItemOfType(m_canvas->currentShapeType(), m_canvas);
    if (!item)
        return;
    item->setShapePosition(point);
    if (item->isValid()) {
        item->setShapeSize(QSizeF(300, 300));
        m_canvas->addShape(item, true);
        item->setCurrentState(VellumTypes::Drawed);
        // A note has no drag phase, so start and end are sent together, once it is already on the
        // canvas.
        emit shapeStart(item, point);
        emit shapeEnd(item->id(), item->shapeType(), point);
        m_canvas->setActionInProgress(false);
    } else {
        VELLUM_WARN(QStringLiteral("Shape with id%1 is not valid").arg(QString::fromLatin1(item->id())));
        delete item;
    }
}

void PostitTool::startShape(IShape *shape, const QPointF &point)
{
    if (!shape)
        return;
    m_adoptedShape = shape;
    // The size is left alone until endShape, which sets the fixed 300 by 300 square.
    shape->setShapePosition(point);
}

void PostitTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = m_adoptedShape;
    if (!shape || !m_canvas)
        return;
    m_adoptedShape = nullptr;
    shape->setShapeSize(QSizeF(300, 300));
    shape->setCurrentState(VellumTypes::Drawed);
    if (shape->isValid()) {
        m_canvas->addShape(shape, notify);
    } else {
        VELLUM_WARN(QStringLiteral("Shape with id%1 is not valid").arg(QString::fromLatin1(shape->id())));
        delete shape;
    }
    deleteLater();
}

void PostitTool::reset()
{
    // The entries are null placeholders from pressEvent, and deleting null does nothing.
    for (IShape *shape : qAsConst(m_shapesInProgress))
        delete shape;
    WhiteboardTool::reset();
}

} // namespace halcyon::whiteboard
