#include "game/cars/garage/car_disposer.h"

#include "engine/base/heap.h"

#include "game/cars/garage/base_garage.h"
#include "game/cars/links/vehicle_link.h"
#include "game/content/show_download_car_popup.h"
#include "world/cars/car_model.h"

void CarDisposer::QueueForDispose(Object& car) {
    stopDispose = false;
    if (_carsToDispose.size() < DisposingCapacity) _lastDisposeCarTime = clocks::UnscaledTime();
    CarModels::putAway.Raise();
    car.SetActive(false).SetPosition(car.Position() + car.Right() * _movementOffset);
    _carsToDispose.push_back(car);
}

void CarDisposer::OnDestroy() {
    stopDispose = true;
}

void CarDisposer::Update() {
    if (!BaseGarage::_inst) return;
    // Inside the quiet time a running disposal stops after the car it is on.
    if (clocks::UnscaledTime() - _lastDisposeCarTime < WaitTimeToDispose) {
        isDisposing = false;
        return;
    }
    if (isDisposing) return;
    isDisposing = true;
    // One stopped while yielding goes on by itself.
    if (!disposing.IsRunning()) disposing = Start(StartDisposing());
}

Routine CarDisposer::StartDisposing() {
    while (BaseGarage::_inst && !_carsToDispose.empty() && isDisposing && !stopDispose) {
        if (ShowDownloadCarPopup::Instance() && ShowDownloadCarPopup::Instance()->IsShowing()) break;
        const Ref<Object> car = _carsToDispose.front();
        _carsToDispose.pop_front();
        if (!car) continue;
        Destroy(*car);
        co_await NextFrame();
        // The meshes only that car used, and the pages they held.
        ReleaseUnusedCarMeshes();
        heap::SceneUnloaded();
        co_await NextFrame();
    }
    isDisposing = false;
}
