#include "data/providers/ServerRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/loop/App.h"

namespace Orvanta::Core::DataManager::Provider {

namespace detail {

ServerRegistry& ServerRegistry::Current() {
    return engine::App::Current().Local<ServerRegistry>();
}

std::shared_ptr<ServerProvider::ServiceData> ServerRegistry::Find(const std::string& serviceId) const {
    auto found = services.find(serviceId);
    return found == services.end() ? nullptr : found->second;
}

std::shared_ptr<ServerProvider::ServiceData> ServerRegistry::Require(const std::string& serviceId) const {
    auto service = Find(serviceId);
    if (!service)
        throw std::out_of_range("[ServerProvider] Service " + serviceId + " hosts not found");
    return service;
}

}  // namespace detail

namespace {

const std::string& FirstHost(const ServerProvider::ServiceData& service, const std::string& serviceId) {
    if (service.Hosts.empty())
        throw std::out_of_range("[ServerProvider] Service " + serviceId + " has no hosts");
    return service.Hosts.front();
}

}  // namespace

void ServerProvider::InitializeDatabases(const std::vector<std::string>& hosts, std::string dbPrefix,
                                         std::string dbPostfix, const std::string& serviceId) {
    detail::ServerRegistry::Current().services[serviceId] =
        std::make_shared<ServiceData>(ServiceData{hosts, std::move(dbPrefix), std::move(dbPostfix)});
}

void ServerProvider::SetDatabaseHosts(const std::vector<std::string>& hosts, const std::string& serviceId) {
    detail::ServerRegistry::Current().Require(serviceId)->Hosts = hosts;
}

void ServerProvider::SetDatabasePrefix(std::string dbPrefix, const std::string& serviceId) {
    detail::ServerRegistry::Current().Require(serviceId)->DbPrefix = std::move(dbPrefix);
}

void ServerProvider::SetDatabasePostfix(std::string dbPostfix, const std::string& serviceId) {
    detail::ServerRegistry::Current().Require(serviceId)->DbPostfix = std::move(dbPostfix);
}

std::vector<std::string>& ServerProvider::GetDatabaseHosts(const std::string& serviceId) {
    return detail::ServerRegistry::Current().Require(serviceId)->Hosts;
}

const std::string& ServerProvider::GetDatabaseCurrentHost(const std::string& serviceId) {
    return FirstHost(*detail::ServerRegistry::Current().Require(serviceId), serviceId);
}

void ServerProvider::SetCurrentHost(const std::string& host, const std::string& serviceId) {
    auto service = detail::ServerRegistry::Current().Find(serviceId);
    if (host.empty() || !service || FirstHost(*service, serviceId) == host)
        return;
    std::vector<std::string>& hosts = service->Hosts;
    if (auto found = std::find(hosts.begin(), hosts.end(), host); found != hosts.end())
        hosts.erase(found);
    hosts.insert(hosts.begin(), host);
}

engine::Event<const std::string&>& ServerProvider::OnSuccessHost() {
    return detail::ServerRegistry::Current().onSuccessHost;
}

}  // namespace Orvanta::Core::DataManager::Provider
