#pragma once
// The map-correction screen: the injection map grid with the current operating
// point marked on every refresh tick, the current petrol time on a vertical
// bar, and one button that switches the controller to the other fuel.

#include <functional>

#include "calib/injmap.h"
#include "calib/mapedit.h"
#include "lang/texttables.h"
#include "screens/mapdrive.h"
#include "mainmenuview.h"

class CMapArray;
class CColorStatic;
class CGasTimesBarDisplay;
class QPushButton;

class CMapCorrView : public CMainMenuView, private ILangWindow {
public:
    CMapCorrView(const SViewContext& ctx, QWidget* parent = nullptr);

    void initialUpdate() override;
    void onTimerTick() override;
    void onSwitchFuel();

    CMapArray* mapArray() const { return m_array; }
    QPushButton* fuelButton() const { return m_fuel; }
    CGasTimesBarDisplay* petrolBar() const { return m_bar; }
    uint8_t fuelState() const { return m_fuelState; }
    QPushButton* fromDriveButton() const { return m_fromDrive; }

    // "Poprawki z jazdy...": the drive kept with the current visit, else a
    // recording file the fitter chooses, read on the worker; its proposal is
    // laid over the grid and its evidence shown.
    void onFromDrive();
    // A proposal read: the layer over the grid and, with `withText`, the
    // headline, the rule and each cell's evidence in a window. False when the
    // drive could not be read (the failure said).
    bool showProposal(const SMapDriveView& view, bool withText = true);
    // The selected cells' proposals as one edit (one undo step); the cells
    // taken leave the layer.
    void acceptProposal();
    void discardProposal();
    // Lays the controls out over the view's current size.
    void layoutView();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void translateTexts() override { m_texts.applyTexts(*this); }
    void showData() override;
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}

    void loadGrid();
    void sendRegion(EMapRegionOp op, int amount);
    void sendCell(int speedBand, int petrolBand, int value);
    // An edit on the selection: sent as the fewest commands, then the grid
    // shows what the controller holds; the cells brought in are named.
    void sendSelectionEdit(const SMapComputed& edit, const std::string& what);
    // The edit's device work on the worker; the grid then follows the outcome.
    void finishEdit(const std::function<bool()>& work, const std::string& name);
    void updateFuelCaption();

    CMapTexts m_texts;
    CMapArray* m_array;
    CColorStatic* m_barCaption;
    CGasTimesBarDisplay* m_bar;
    QPushButton* m_fuel;
    QPushButton* m_fromDrive;
    uint8_t m_fuelState = 2;
};
