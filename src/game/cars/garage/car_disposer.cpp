#include "game/cars/garage/car_disposer.h"

#include "game/cars/garage/base_garage.h"
#include "game/cars/links/vehicle_link.h"
#include "game/content/show_download_car_popup.h"

void CarDisposer::QueueForDispose(Object& car) {
    if (_carsToDispose.size() < DisposingCapacity) _lastDisposeCarTime = clocks::UnscaledTime();
    CarModels::putAway.Raise();
    car.SetActive(false).SetPosition(car.Position() + car.Right() * _movementOffset);
    _carsToDispose.push_back(car);
}

void CarDisposer::Update() {
    if (!BaseGarage::_inst) return;
    if (clocks::UnscaledTime() - _lastDisposeCarTime < WaitTimeToDispose) return disposing.Stop();
    if (!_carsToDispose.empty() && !disposing.IsRunning()) disposing = Start(StartDisposing());
}

Routine CarDisposer::StartDisposing() {
    while (!_carsToDispose.empty()) {
        if (ShowDownloadCarPopup::Instance() && ShowDownloadCarPopup::Instance()->IsShowing()) co_return;
        const Ref<Object> car = _carsToDispose.front();
        _carsToDispose.pop_front();
        if (!car) continue;
        Destroy(*car);
        co_await NextFrame();
        co_await NextFrame();
    }
}
