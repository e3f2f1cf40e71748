/*
 * Keeps an office document's place on the page together with its path and address, and stores both
 * next to the fields ShapeModel handles.
 */
#include <whiteboard/officedocumentmodel.h>

#include <whiteboard/shapejson.h>

namespace halcyon::whiteboard {

using namespace ShapeJson;

// ---------------------------------------------------------------------------------------------
// Office documents

OfficeDocumentModel::OfficeDocumentModel(QObject *parent) : ShapeModel(parent)
{
    m_type = VellumTypes::OfficeDocument;
    m_position = QPointF(0, 0);
    m_size = QSizeF(800, 600);
    m_rotation = 0;
    m_currentState = VellumTypes::Drawed;
}

void OfficeDocumentModel::setUrl(const QString &url)
{
    // Setting the same address again emits nothing, so two-way bindings settle.
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void OfficeDocumentModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(QStringLiteral("path"), m_path);
    json.insert(QStringLiteral("url"), m_url);
}

void OfficeDocumentModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_path = json.value(QStringLiteral("path")).toString();
    // Assigned directly, so reading JSON emits no urlChanged(); a missing key gives an empty
    // string.
    m_url = json.value(QStringLiteral("url")).toString();
}

} // namespace halcyon::whiteboard
