#pragma once

#include <QString>

#include <functional>

namespace halcyon {

// Answers whether a named feature flag is enabled. The messenger asks it each time it needs a
// flag.
using FeatureFlagCheck = std::function<bool(const QString &flag)>;

// A check over the feature-flags file at path ({"featureFlags": [names]}), read once, now.
// A missing or unreadable file leaves every flag off.
FeatureFlagCheck featureFlagsFromFile(const QString &path);

} // namespace halcyon
