// Starts oidc-provider for one public client. Its sign-in page lets "parent" in at once, so that a
// test need only follow the redirects.
const http = require('node:http');

import(require.resolve('oidc-provider')).then(({ default: Provider }) => {
  const server = http.createServer().listen(0, '127.0.0.1', () => {
    const issuer = `http://127.0.0.1:${server.address().port}`;
    const provider = new Provider(issuer, {
      clients: [{
        client_id: 'tumo',
        application_type: 'native',
        token_endpoint_auth_method: 'none',
        grant_types: ['authorization_code', 'refresh_token'],
        redirect_uris: ['com.zevrin.tumo:/signed-in'],
      }],
      features: { devInteractions: { enabled: false } },
      issueRefreshToken: () => true,
      rotateRefreshToken: true,
    });
    const serve = provider.callback();
    server.on('request', async (request, response) => {
      if (!request.url.startsWith('/interaction/')) return serve(request, response);
      const grant = new provider.Grant({ accountId: 'parent', clientId: 'tumo' });
      grant.addOIDCScope('openid');
      await provider.interactionFinished(request, response, {
        login: { accountId: 'parent' },
        consent: { grantId: await grant.save() },
      });
    });
    console.log(issuer);
  });
});
