#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/text/text_table.h"

/// A text table that remote configuration names.
struct LocalisationAsset {
    enum class Type { BUNDLE, CSV };

    int ver = 0;
    Type type = Type::BUNDLE;
    std::string name;
    std::string url;  ///< Empty for the content server.
};

/// Lays downloaded text tables over the packed ones. They are kept in the folder "Localisation" of the data folder, and
/// fetched again only when their version changes.
class DynamicLocalisation : public Component {
public:
    static inline Ref<DynamicLocalisation> Instance;

    /// Raised when the extra texts are in place; not at all when there are none.
    Signal<> AssetsLoaded;

    /// A list that brings no new name or version changes nothing.
    void AddLocalisations(const std::vector<LocalisationAsset>& assets);
    bool IsAssetLoaded(const std::string& name) const { return localisationAssets.contains(name); }
    void StopAllProcess();

    void OnCreate() override;

private:
    bool IsKnown(const LocalisationAsset& asset) const;
    bool Collect(const LocalisationAsset& asset);
    Routine DownloadAndLoad(std::vector<LocalisationAsset> downloads);
    Routine Download(LocalisationAsset asset);

    std::vector<LocalisationAsset> assetData;  ///< The list applied last.
    std::vector<localisation::TextTable> localisations;
    std::map<std::string, int> localisationAssets;  ///< Versions by name.
};

/// Hands the remote list of tables to DynamicLocalisation, at start-up and after every fetch.
class LocalisationRemoteData : public Component {
public:
    void LoadDynamicLocalisation();

    void OnStart() override;
};
