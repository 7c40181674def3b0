#pragma once

#include <optional>

#include "platform/scene/engine.h"
#include "platform/store/preference_table.h"

namespace platform {

/// The saved state: integers, floats and texts by key. A key that is absent, or holds another type, reads as the
/// fallback. Changes reach the disk between frames, all together: within a second, and on pause and quit.
class Preferences : public Service {
public:
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    /// A stored value that is not finite reads as the fallback too.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }
    const PreferenceValue& Value(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key) { Set(key, {}); }

    /// Has the changes written at the end of this frame.
    void Save() { saveAsked = true; }

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(&Value(key));
        return value ? *value : fallback;
    }
    void Set(std::string_view key, PreferenceValue value);

    int Order() const override { return 1000; }
    void EndFrame() override;
    void Pause(bool paused) override;
    void Quit() override { Pause(true); }

    void Open();
    void SetAside(std::string_view reason);
    void Flush();
    void KeepGoodCopy();

    std::string path;
    std::string copyPath;
    std::optional<PreferenceTable> table;  ///< none when there is nowhere to save
    PreferenceMap values;
    PreferenceMap unsaved;
    double unsavedSince = 0;  ///< real time
    bool saveAsked = false;
    bool failing = false;  ///< the last write failed, and the player has been told
    bool copyIsStale = true;
};

inline Preferences& Prefs() { return The<Preferences>(); }

}  // namespace platform
