#pragma once

#include <string>

namespace platform {

/// The desktop's dialog for choosing one file. It opens beside the game, which goes on, and closes when this goes.
class FilePicker {
public:
    enum class State {
        Open,
        Picked,
        Cancelled,
        Denied,  ///< the chosen file may not be read
        Failed   ///< there is no dialog to be had; that has been logged
    };

    /// `type` is "video/*", or anything else for all files.
    explicit FilePicker(std::string_view type);
    ~FilePicker();
    FilePicker(const FilePicker&) = delete;

    State Poll();
    const std::string& Path() const { return path; }

private:
    State Conclude();

    State state = State::Open;
    int process = 0;
    int output = -1;
    std::string path;
};

}  // namespace platform
