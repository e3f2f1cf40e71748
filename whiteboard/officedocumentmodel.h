/*
 * Declares the model of an office document on the page: a shape with a path and an address, of
 * which only the address is announced when it changes.
 */
#pragma once

#include <whiteboard/shapemodel.h>

namespace halcyon::whiteboard {

class OfficeDocumentModel : public ShapeModel
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
public:
    explicit OfficeDocumentModel(QObject *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    QString url() const { return m_url; }
    void setUrl(const QString &url);

    // A document is not drawn point by point, so both drawing calls do nothing.
    void addPoint(const QPointF &) override {}
    void setSmoothParameters(const double &, const int &, const int &) override {}
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

signals:
    void urlChanged();

private:
    QString m_path;
    QString m_url;
};

} // namespace halcyon::whiteboard
