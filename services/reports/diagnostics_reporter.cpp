#include "services/reports/diagnostics_reporter.h"

#include "platform/net/http.h"

Task<> DiagnosticsReporter::Report(std::string message, CancellationToken cancellationToken,
                                   Progress progress) {
    auto [contents, fileName] = reportBuilder_->GetData();
    HttpForm form;
    form.AddFile("File", std::move(contents), std::move(fileName));
    form.AddField("message", std::move(message));
    for (const auto& [key, value] : reportBuilder_->GetMetadata()) form.AddField(key, value);

    HttpRequest request{.method = "POST", .url = settings_.endPoint};
    if (authenticator && authenticator->CanAuthenticate())
        authenticator->AuthenticateRequestHeaders(request.headers);
    request.SetMultipart(form);

    try {
        co_await Http::Send(std::move(request), cancellationToken, progress);
    } catch (const HttpError& error) {
        const HttpResponse& response = error.response();
        if (response.outcome == HttpOutcome::ConnectionError) {
            throw DiagnosticsReporterNetworkException(
                response.status, "Network Error: " + error.message(), std::current_exception());
        }
        throw DiagnosticsReporterException(response.status, error.message(),
                                           std::current_exception());
    }
}
