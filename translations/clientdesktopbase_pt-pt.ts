<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Ao configurar um proxy com um script de configuração automática, tem de selecionar um script. Introduza um URL e tente novamente.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Erro ao aplicar as definições de proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipo de erro: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sessão com o Google</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Uma solução &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Itens partilhados</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Um professor está a moderar esta sessão</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Pode controlar o ecrã principal a partir daqui</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Controlo remoto</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>A aguardar %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>O ecrã partilhado aparecerá aqui</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>O ecrã de %1 está a ser mostrado no ecrã principal da sala</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Parar apresentação</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Estão a ser mostrados vários participantes no ecrã principal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Áudio e vídeo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Desativar o som deste dispositivo durante a partilha de ecrã</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Quando ativado, o áudio deste dispositivo será desativado durante a partilha de ecrã. O áudio continuará a ser reproduzido através do ecrã principal.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Controlo Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Ative o Touchback para poder controlar o seu dispositivo a partir do ecrã principal.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Taxa de fotogramas elevada</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Quando ativado, este dispositivo transmite com uma taxa de fotogramas mais elevada.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Nota: a aplicação no ecrã principal deve ser atualizada para a versão mais recente.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Selecione a qualidade de streaming:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Endereço do anfitrião</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Está disponível uma nova versão</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) já está disponível. Tem instalada a versão %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Lembrar-me mais tarde</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>A sair da sessão...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Tem a certeza de que pretende sair desta sessão agora?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Pode voltar a entrar com o ID da sessão até a sessão terminar. Transfira os itens partilhados de que precisa antes de sair.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Sair da sessão</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sair de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Tem a certeza de que pretende sair desta sessão e fechar %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 está a apresentar</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Partilhar o meu ecrã</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Partilhe o seu ecrã</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista em grelha</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Veja até %1 participantes ao mesmo tempo no ecrã principal.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Remover participante</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Tem a certeza de que pretende remover %1 da sessão?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>A vista em grelha não pode ser utilizada enquanto o controlo remoto estiver ativo.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Para abrir a vista em grelha, tem de parar de controlar o ecrã principal.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partilhar um ficheiro</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Partilhar um link</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Partilhar multimédia</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotografias e vídeos</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 transferido</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Foi convidado para apresentar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Alguém o convidou a partilhar o seu ecrã no ecrã principal da sala da sessão.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>O que pretende fazer?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Foi convidado para partilhar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Alguém o convidou a partilhar o seu ecrã no ecrã principal.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>O seu ecrã é mostrado na grelha do ecrã principal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Desempenho mais rápido e estável&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>A qualidade de streaming está definida para 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Qualidade superior, pode tornar o desempenho mais lento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>A qualidade de streaming está definida para 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>O seu ecrã é mostrado no ecrã principal da sala</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>O moderador não aprovou o seu ecrã</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Partilhe o seu ecrã no ecrã principal</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Partilhe o seu ecrã na grelha do ecrã principal</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Iniciar apresentação</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Pare a transmissão para entrar noutra sessão</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Pare a transmissão para sair da sessão</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Parou de apresentar</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Alterar idioma (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>O idioma da aplicação será alterado para %1. Clique em Aplicar para confirmar esta alteração.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Seleção de idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>A sessão atingiu o número máximo de participantes.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>O ecrã principal não suporta o início de sessão de professores.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Não foi possível confirmar o seu início de sessão. Inicie sessão novamente.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Início de sessão recusado</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>A sua conta não tem permissão para moderar esta sessão.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema de ligação</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Perdeu-se a ligação ao ecrã principal.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ocorreu um erro inesperado. Tente novamente.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>O modo de moderador está ativado</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Precisamos da sua autorização</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Para permitir a captura de ecrã, aceda a Definições - Segurança e privacidade...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, percebi</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permita o acesso à rede local para encontrar ecrãs nas proximidades.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>O moderador vai deixá-lo entrar em breve</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Escolha o que pretende partilhar</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Janela (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>O seu ecrã será transmitido para o ecrã principal.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Ecrãs disponíveis</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Encontrámos &lt;b&gt;1&lt;/b&gt; ecrã nas proximidades</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Encontrámos &lt;b&gt;%1&lt;/b&gt; ecrãs nas proximidades</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Veja até %1 participantes no ecrã principal.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>O modo de moderador permite-lhe aprovar o que é mostrado no ecrã principal.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Atualize o ecrã principal para utilizar o modo de moderador.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Atualize o ecrã principal para moderar esta sessão.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Este ecrã ainda não suporta ligações ilimitadas.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprovar</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>A aguardar aprovação</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Ligue-se à sessão para partilhar o seu ecrã.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controle a sua sessão</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Convide participantes para partilhar e assuma o controlo da sua sessão</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>p. ex., Maria Silva</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Iniciar sessão como professor</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introduza o ID mostrado no ecrã principal</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introduza um nome, pode ser o que quiser</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ninguém está a apresentar neste momento</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Aguarde ou seja o primeiro a apresentar...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Convidar um participante</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Ecrã a ser apresentado...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(você)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>A vista em grelha foi ativada</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Detetar definições automaticamente</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Utilizar script de configuração automática</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurar proxy manualmente</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL do script</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Se o proxy exigir uma palavra-passe:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parâmetros de proxy incompletos</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Ao configurar um proxy manualmente, os campos «Endereço do anfitrião» e «Porta» são obrigatórios. Introduza os dados do proxy e tente novamente.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Ao configurar um proxy manualmente, certifique-se de que introduziu o nome de utilizador e a palavra-passe. Verifique e tente novamente.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>O proxy foi definido com êxito.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Pretende transferi-la agora?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Deverá demorar apenas um minuto...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Transferir atualização</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>A transferir a atualização...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Esta atualização é obrigatória: não é possível utilizar o cliente até a instalar.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>A atualização foi transferida e verificada.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Não foi possível transferir a atualização</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Está disponível uma atualização para o cliente %1 solitra. Visite %2 para obter a versão mais recente.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Outra pessoa está a apresentar. Clique em «Tornar-se apresentador» se pretender assumir o controlo e partilhar o seu ecrã no ecrã principal da sala de reuniões.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Tornar-se apresentador</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Sair da vista em grelha</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Adicionados à grelha</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: ao convidar alguém para partilhar, o que estiver ativo no ecrã principal será terminado.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Convide um participante para partilhar o seu ecrã.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirme a sua ligação</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Tem de confirmar a sua ligação no ecrã principal antes de poder controlar esta sessão.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Defina-se como moderador</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Para controlar esta sessão, defina-se como moderador no ecrã principal.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sim, remover</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ao sair da vista em grelha, a partilha de todos os participantes que estão a partilhar o ecrã será parada. Tem a certeza de que pretende sair e voltar ao início no ecrã principal? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sim, sair</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Parar controlo remoto</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Parar de controlar</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Vários participantes podem partilhar o ecrã ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>A partilhar o ecrã…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Está a partilhar o seu ecrã na vista em grelha.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pausar partilha</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Retomar partilha</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Parar partilha</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Partilha de ecrã em pausa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>O seu ecrã está oculto na vista em grelha e não pode ser visto no ecrã principal.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Defina a qualidade de streaming predefinida:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Memorizar a minha escolha e definir como predefinição</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>A partilhar o seu ecrã...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Depois de aprovado, o seu ecrã será mostrado no ecrã principal</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Partilha de ecrã recusada</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>A partilha do seu ecrã não foi aprovada pelo moderador</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Ecrãs principais</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessão cheia</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Ocorreu um problema</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Removido da sessão</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Foi removido da sessão.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Foi encontrado um problema</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>A identidade do ecrã principal mudou</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>O ecrã principal em %1 identifica-se de forma diferente da última vez que este computador se ligou a ele. Isto acontece quando o ecrã foi substituído ou reinstalado, mas também pode significar que outro dispositivo se está a fazer passar por ele.

Nova identidade: %2

Confie na nova identidade apenas se souber porque mudou.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Confiar na nova identidade</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Ecrãs principais conhecidos</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Ainda não há nenhum ecrã principal memorizado.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Esquecer</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>As definições foram repostas</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Não foi possível ler o ficheiro de definições, pelo que as definições voltaram aos valores predefinidos. O ficheiro danificado foi guardado como %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>É necessário acesso à rede local</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>A aguardar convite…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Partilhar áudio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>A iniciar o controlo remoto</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>A controlar o ecrã</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Controlo remoto parado</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>O controlo remoto foi parado no ecrã principal. Já não pode controlar o ecrã remotamente.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Controlo remoto terminado</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Um problema inesperado terminou o controlo remoto do ecrã principal.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema no controlo remoto</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Ocorreu um problema ao obter o ecrã principal para o controlo remoto. Tente novamente.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Transmissão do ecrã principal</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Ver transmissão</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Entrar na sessão</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Ativar o modo de moderador</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>As ligações ilimitadas ainda não são suportadas</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selecione a sua região</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Escolha a sua região para se ligar ao servidor correto.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Estados Unidos e resto do mundo</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Apenas Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Não é possível iniciar sessão</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Ocorreu um problema ao iniciar sessão na sua conta. Contacte o administrador de TI para obter assistência.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>O início de sessão precisa da porta %1 deste computador, que está a ser utilizada por outro programa. Feche esse programa e tente novamente.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>A ligar como:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Em breve estará disponível uma pré-visualização do que é partilhado</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Nota: ao convidar alguém para partilhar, o que estiver ativo no ecrã principal será terminado</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Houve um problema</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo correu mal. Tente novamente.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 já não está disponível. A utilizar agora %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 já não está disponível.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID da reunião: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Vídeo a ser apresentado...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Este vídeo está a ser mostrado no ecrã principal da sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Ligação web a ser apresentada...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Esta ligação web está a ser mostrada no ecrã principal da sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pronto a reproduzir</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>A reproduzir...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Tem a certeza de que pretende limpar todas as anotações?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Esta ação não pode ser anulada, as anotações de todos os participantes serão removidas</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Partilhe ficheiros e ligações web com outros participantes</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ainda não foi partilhado nada</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Seja o primeiro a carregar um ficheiro ou a partilhar uma ligação...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Ainda não foram partilhados vídeos</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Carregue um ficheiro de vídeo a partir do seu computador...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Ainda não foram partilhadas ligações</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Partilhe uma ligação web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Ainda não foram partilhados outros ficheiros</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Seja o primeiro a partilhar um documento, PDF, imagem, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Tenha em atenção que todos os itens partilhados serão removidos quando a sua sessão terminar.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Partilhe um ficheiro a partir do seu computador</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Partilhe uma ligação web ou um vídeo web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>A carregar vídeo...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>A carregar ficheiro...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Erro no carregamento!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>O carregamento falhou. Tente novamente</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Carregamento cancelado!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Carregamento cancelado. Tente novamente</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Ficheiro a ser carregado...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Tem a certeza de que pretende remover este vídeo dos itens partilhados?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Esta ação não pode ser anulada e o item será removido dos itens partilhados de todos os participantes ligados.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Tem a certeza de que pretende remover esta ligação web dos itens partilhados?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Tem a certeza de que pretende remover este ficheiro dos itens partilhados?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Ficheiro zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Ficheiro de imagem</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ficheiro de áudio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Ficheiro de texto simples</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Escolher um ficheiro</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Não é possível partilhar este ficheiro</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Os ficheiros deste tipo não podem ser partilhados. Escolha um vídeo, uma imagem, um ficheiro de áudio, um documento, um PDF ou um ficheiro zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Este ficheiro está vazio ou é demasiado grande para ser partilhado. Escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Não é possível encontrar ou abrir este ficheiro. Escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Partilhar uma ligação web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL do site</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Esta ligação web não parece válida. Tente novamente</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Adicionar ligação</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Não é possível adicionar o seu ficheiro neste momento</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Está a ser carregado outro ficheiro para a sessão. Aguarde que o carregamento termine e tente novamente.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anotações desativadas</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>O modo de moderador está ativado. As anotações só podem ser adicionadas pelo apresentador atual e no ecrã principal.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Apresentação desativada</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>O modo de moderador está ativado. Os itens partilhados só podem ser apresentados a partir do ecrã principal.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>A vista em grelha está ativa, por isso a apresentação deste item está desativada. Se precisar de apresentar este item, terá primeiro de sair da vista em grelha.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Definições de proxy não utilizadas</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Não foi possível utilizar as definições de proxy guardadas: %1. Enquanto não funcionarem, a aplicação liga-se sem proxy. As definições são mantidas; voltam a ser testadas quando a rede muda e podem ser verificadas em Definições.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>estão incompletas</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>não foi possível transferir o script de configuração automática</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>não foi possível executar o script de configuração automática (tem erros, ou demorou demasiado tempo ou usou demasiada memória)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>não foi possível contactar o proxy</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>o proxy pede um nome de utilizador e uma palavra-passe</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>o proxy não aceitou o nome de utilizador e a palavra-passe</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>O script de configuração automática tem mais de 4 MiB, pelo que não foi utilizado.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>o script de configuração automática tem mais de 4 MiB</translation>
    </message>
</context>
</TS>
