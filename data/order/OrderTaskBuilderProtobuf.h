#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/order/OrderTaskBuilder.h"
#include "data/providers/MessageParser.h"

namespace Orvanta::Core::DataManager {

// The builder of Protocol Buffers loads and saves: every task it builds is of the Protocol Buffers kind,
// loaded with its message parser.
template <Provider::ProtobufMessage T>
class OrderTaskBuilderProtobuf : public OrderTaskBuilder<T> {
  public:
    OrderTaskBuilderProtobuf(OrderTaskCallback orderTaskCallback, Provider::MessageParser<T> parser,
                             OrderTaskProvider provider, std::string path, std::int32_t priority = 0)
        : OrderTaskBuilder<T>(std::move(orderTaskCallback), provider, OrderTaskResultDataType::ProtoBuf,
                              std::move(path), priority),
          _parser(parser) {}

    // Throws, ordering nothing: engine::NotSupportedError for an empty path; engine::ArgumentError "_parser"
    // for an absent parser and as the base builder does for the provider.
    void BuildAndOrder() override {
        this->CheckPath();
        if (!_parser)
            throw engine::ArgumentError("_parser: the builder has no message parser");
        this->BuildAndOrderTask();
    }

  protected:
    OrderTaskInfoPtr BuildFileSave() override {
        return std::make_shared<SaveProtobufTaskInfo<T>>(
            detail::SaveContract<Provider::ISaveProtobufSerializeProvider>("save Protocol Buffers messages"),
            OrderTaskProvider::Files, this->_path, *this->_saveObj, this->_boolCallback, this->_priority);
    }

    OrderTaskInfoPtr BuildLoad(OrderTaskProvider provider) override {
        return std::make_shared<LoadProtobufTaskInfo<T>>(
            this->_needRestartCheckerDelegate, this->_restartDelays,
            detail::LoadContract<Provider::ILoadProtobufSerializeProvider>(provider,
                                                                           "load Protocol Buffers messages"),
            provider, this->_path, _parser, this->_callback, this->_priority);
    }

    OrderTaskInfoPtr BuildServerAllHostsLoad() override {
        return this->WithServerSettings(std::make_shared<LoadProtobufFromServerAllHostTaskInfo<T>>(
            this->AllHostsServer("load Protocol Buffers messages"), this->_needRestartCheckerDelegate,
            this->_restartDelays, this->_path, _parser, this->_callback, this->_priority));
    }

  private:
    Provider::MessageParser<T> _parser;
};

}  // namespace Orvanta::Core::DataManager
