#pragma once

#include <span>
#include <string>
#include <vector>

#include "tuning/tuning_widgets.h"

/// One figure of a car that the player tunes.
struct TuningRow {
    /// Where a car keeps it: once for each wheel or differential that it is set on. The first is the one read.
    using Places = std::vector<float*>;

    std::string_view key;  ///< "{}" stands for the car's id
    TuningControl TuningWidgets::*control;
    Places (*places)(Object& car);
};

/// Tunes a table of figures on its car. In the garage it keeps the hub's sliders in step; elsewhere it only applies
/// what is stored or received. Rows are numbered as the table has them.
class Tuner : public Component {
public:
    /// The saved figures as the car started, in row order, for other players' copies of it.
    std::vector<float> snapshot;

    int Rows() const { return static_cast<int>(rows.size()); }
    std::string KeyOf(int row) const { return Key(rows[row].key); }
    float Value(int row) const { return *PlacesOf(row).front(); }
    /// Puts a value on the car, and in the row's label. Nothing is stored.
    virtual void Set(int row, float value);
    /// Moves the row's slider to a value, stores that, and labels it without padding.
    void ResetTo(int row, float value);
    /// Gives every row the value that the model comes with.
    void RestoreStock();

protected:
    explicit Tuner(std::span<const TuningRow> rows) : rows(rows) {}

    /// Notes the model's own values, before any tuning is applied.
    void Awake() override;

    static bool InGarage() { return static_cast<bool>(TuningWidgets::Current); }
    int CarId() const;
    std::string Key(std::string_view pattern) const;
    bool IsStored(int row) const;
    TuningRow::Places PlacesOf(int row) const { return rows[row].places(Owner()); }

    /// Applies what is stored. A row with no key keeps its value.
    void Load();
    void Store() const;
    /// Fills the snapshot from the store; a row with no key has the model's own value.
    void TakeSnapshot();
    /// Fits the sliders' ranges to this car, and shows its values. This and `Listen` do nothing outside the garage.
    void ShowValues() const;
    /// Has the sliders tune this car.
    void Listen();

private:
    TuningControl& ControlOf(int row) const { return (*TuningWidgets::Current).*rows[row].control; }
    void Label(int row, std::string_view text) const;

    std::span<const TuningRow> rows;
    std::vector<float> stock;
};
