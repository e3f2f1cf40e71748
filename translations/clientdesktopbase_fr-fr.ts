<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Lorsque vous configurez un proxy à l&apos;aide d&apos;un script de configuration automatique, vous devez sélectionner un script. Saisissez une URL et réessayez.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Erreur lors de l&apos;application des paramètres du proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Type d&apos;erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Besoin d&apos;aide&#xa0;?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Une solution &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Éléments partagés</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Un enseignant modère cette session</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Vous pouvez contrôler l&apos;écran principal d&apos;ici</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>En attente de %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>L&apos;écran partagé apparaîtra ici</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>L&apos;écran de %1 est actuellement affiché sur l&apos;écran principal de la salle</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Arrêter la présentation</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Plusieurs participants sont affichés sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio et vidéo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Couper le son de cet appareil pendant le partage d&apos;écran</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Si cette option est activée, le son de cet appareil est coupé pendant le partage d&apos;écran. Le son reste diffusé par l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Contrôle Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Activez Touchback pour contrôler votre appareil depuis l&apos;écran principal.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Fréquence d&apos;images élevée</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Si cette option est activée, cet appareil diffuse avec une fréquence d&apos;images plus élevée.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Remarque&#xa0;: l&apos;application de l&apos;écran principal doit être mise à jour vers la dernière version.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Sélectionnez la qualité de diffusion&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Adresse de l&apos;hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) est disponible. Vous avez installé la version %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Sortie de la session...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Voulez-vous vraiment quitter cette session maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Vous pouvez rejoindre la session avec l&apos;ID de session tant qu&apos;elle n&apos;est pas terminée. Téléchargez les éléments partagés dont vous avez besoin avant de partir.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Voulez-vous vraiment quitter cette session et fermer %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 présente</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Partager mon écran</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Partagez votre écran</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vue en grille</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Affichez jusqu&apos;à %1 participants à la fois sur l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Retirer le participant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Voulez-vous vraiment retirer %1 de la session&#xa0;?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>La vue en grille ne peut pas être utilisée pendant que le contrôle à distance est actif.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Pour ouvrir la vue en grille, vous devez arrêter de contrôler l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partager un fichier</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Partager un lien</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Partager des médias</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Photos et vidéos</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 téléchargé</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Vous êtes invité à présenter</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Quelqu&apos;un vous invite à partager votre écran sur l&apos;écran principal de la salle de session.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que souhaitez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Vous êtes invité à partager</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Quelqu&apos;un vous invite à partager votre écran sur l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Votre écran est affiché dans la grille de l&apos;écran principal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Performances plus rapides et plus stables&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La qualité de diffusion est réglée sur 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Qualité supérieure, peut ralentir les performances&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La qualité de diffusion est réglée sur 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Votre écran est affiché sur l&apos;écran principal de la salle</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Le modérateur n&apos;a pas approuvé votre écran</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Partagez votre écran sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Partagez votre écran dans la grille de l&apos;écran principal</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Commencer la présentation</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Arrêtez la retransmission pour rejoindre une autre session</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Arrêtez la retransmission pour quitter la session</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Vous avez arrêté la présentation</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Changer de langue (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>La langue de l&apos;application sera définie sur %1. Cliquez sur Appliquer pour confirmer ce changement.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Sélection de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>La session a atteint le nombre maximal de participants.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>L&apos;écran principal ne prend pas en charge la connexion des enseignants.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Votre connexion n&apos;a pas pu être confirmée. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Votre compte n&apos;est pas autorisé à modérer cette session.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problème de connexion</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>La connexion à l&apos;écran principal a été perdue.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Une erreur inattendue s&apos;est produite. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Le mode modérateur est activé</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Nous avons besoin de votre autorisation</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Pour autoriser la capture d&apos;écran, accédez à Paramètres - Sécurité et confidentialité...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, compris</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Autorisez l&apos;accès au réseau local pour trouver les écrans à proximité.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Le modérateur va bientôt vous admettre</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Choisissez ce que vous voulez partager</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fenêtre (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Votre écran sera retransmis sur l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Écrans disponibles</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Nous avons trouvé &lt;b&gt;1&lt;/b&gt; écran à proximité</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Nous avons trouvé &lt;b&gt;%1&lt;/b&gt; écrans à proximité</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Affichez jusqu&apos;à %1 participants sur l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Le mode modérateur vous permet d&apos;approuver ce qui s&apos;affiche sur l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Mettez à jour l&apos;écran principal pour utiliser le mode modérateur.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Mettez à jour l&apos;écran principal pour modérer cette session.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Les connexions illimitées ne sont pas encore prises en charge par cet écran.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>En attente d&apos;approbation</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Connectez-vous à la session pour partager votre écran.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Contrôlez votre session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invitez des participants à partager leur écran et prenez le contrôle de votre session</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>ex.&#xa0;: Marie Dupont</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Se connecter en tant qu&apos;enseignant</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Saisissez l&apos;ID affiché sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Saisissez un nom, celui de votre choix</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Personne ne présente pour le moment</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Patientez, ou soyez le premier à présenter...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter un participant</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Écran en cours de présentation...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vous)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>La vue en grille est activée</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Détecter automatiquement les paramètres</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Utiliser un script de configuration automatique</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurer le proxy manuellement</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL du script</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Si le proxy exige un mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Paramètres du proxy incomplets</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Lorsque vous configurez un proxy manuellement, les champs «&#xa0;Adresse de l&apos;hôte&#xa0;» et «&#xa0;Port&#xa0;» sont obligatoires. Saisissez les informations de votre proxy et réessayez.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Lorsque vous configurez un proxy manuellement, assurez-vous d&apos;avoir saisi votre nom d&apos;utilisateur et votre mot de passe. Vérifiez-les et réessayez.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Votre proxy a été configuré.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Cela ne prendra qu&apos;une minute...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Cette mise à jour est obligatoire&#xa0;: le client ne peut pas être utilisé tant qu&apos;elle n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>La mise à jour a été téléchargée et vérifiée.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>La mise à jour n&apos;a pas pu être téléchargée</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Une mise à jour du client %1 solitra est disponible. Rendez-vous sur %2 pour obtenir la dernière version.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Quelqu&apos;un d&apos;autre présente en ce moment. Cliquez sur «&#xa0;Devenir présentateur&#xa0;» pour prendre la main et partager votre écran sur l&apos;écran principal de la salle de réunion.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Devenir présentateur</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Quitter la vue en grille</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Ajoutés à la grille</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Remarque&#xa0;: lorsque vous invitez quelqu&apos;un à partager, ce qui est actif sur l&apos;écran principal sera arrêté.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invitez un participant à partager son écran.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirmez votre connexion</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Vous devez confirmer votre connexion sur l&apos;écran principal avant de pouvoir contrôler cette session.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Définissez-vous comme modérateur</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Pour contrôler cette session, définissez-vous comme modérateur sur l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Oui, retirer</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Quitter la vue en grille arrêtera tous les participants qui partagent actuellement leur écran. Voulez-vous vraiment quitter et revenir à l&apos;accueil de l&apos;écran principal&#xa0;? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Oui, quitter</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Arrêter le contrôle à distance</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Arrêter le contrôle</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Plusieurs participants peuvent partager leur écran en même temps.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Partage d&apos;écran…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Vous partagez votre écran dans la vue en grille.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Suspendre le partage</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reprendre le partage</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Partage d&apos;écran suspendu…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Votre écran est masqué dans la vue en grille et n&apos;est pas visible sur l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Définissez votre qualité de diffusion par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Mémoriser mon choix et le définir par défaut</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Partage de votre écran...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Une fois approuvé, votre écran s&apos;affichera sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Partage d&apos;écran refusé</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Votre partage d&apos;écran n&apos;a pas été approuvé par le modérateur</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Écrans principaux</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Session complète</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Retiré de la session</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Vous avez été retiré de la session.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Problème rencontré</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>L&apos;identité de l&apos;écran principal a changé</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>L&apos;écran principal à l&apos;adresse %1 s&apos;identifie différemment de la dernière fois que cet ordinateur l&apos;a rejoint. Cela se produit lorsque l&apos;écran a été remplacé ou réinstallé, mais cela peut aussi signifier qu&apos;un autre appareil se fait passer pour lui.

Nouvelle identité&#xa0;: %2

Ne faites confiance à la nouvelle identité que si vous savez pourquoi elle a changé.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Faire confiance à la nouvelle identité</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Écrans principaux connus</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Aucun écran principal n&apos;est encore mémorisé.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Les paramètres ont été réinitialisés</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Le fichier de paramètres n&apos;a pas pu être lu&#xa0;: les paramètres reprennent leurs valeurs par défaut. Le fichier endommagé a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>L&apos;accès au réseau local est requis</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>En attente d&apos;une invitation…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Partager le son</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Démarrage du contrôle à distance</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Contrôle de l&apos;écran</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID&#xa0;: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Contrôle à distance arrêté</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Le contrôle à distance a été arrêté sur l&apos;écran principal. Vous ne pouvez plus contrôler l&apos;écran à distance.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Contrôle à distance terminé</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problème inattendu a mis fin au contrôle à distance de l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problème de contrôle à distance</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Impossible de récupérer l&apos;écran principal pour le contrôle à distance. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Retransmission de l&apos;écran principal</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Voir la retransmission</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activer le mode modérateur</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Les connexions illimitées ne sont pas encore prises en charge</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Sélectionnez votre région</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Choisissez votre région pour vous connecter au bon serveur.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>États-Unis et reste du monde</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Europe uniquement</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Impossible de se connecter</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Un problème est survenu lors de la connexion à votre compte. Contactez votre administrateur informatique pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>La connexion nécessite le port %1 de cet ordinateur, qui est utilisé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Connexion en tant que&#xa0;:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Un aperçu de ce qui est partagé sera bientôt disponible</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Remarque&#xa0;: lorsque vous invitez quelqu&apos;un à partager, ce qui est actif sur l&apos;écran principal sera arrêté</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Une erreur s&apos;est produite. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 n&apos;est plus disponible. %2 est maintenant utilisé.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID de réunion : %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Vidéo en cours de présentation...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Cette vidéo est actuellement affichée sur l’écran principal de la salle</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Lien web en cours de présentation...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ce lien web est actuellement affiché sur l’écran principal de la salle</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Prêt à lire</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Lecture en cours...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Voulez-vous vraiment effacer toutes les annotations ?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Cette action est irréversible, les annotations de tous les participants seront supprimées</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Partagez des fichiers et des liens web avec les autres participants</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Rien n’a encore été partagé</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Soyez le premier à téléverser un fichier ou à partager un lien...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Aucune vidéo n’a encore été partagée</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Téléversez un fichier vidéo depuis votre ordinateur...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Aucun lien n’a encore été partagé</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Partagez un lien web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Aucun autre fichier n’a encore été partagé</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Soyez le premier à partager un document, un PDF, une image, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Veuillez noter que tous les éléments partagés seront supprimés à la fin de votre session.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Partager un fichier depuis votre ordinateur</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Partager un lien web ou une vidéo web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Téléversement de la vidéo...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Téléversement du fichier...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Erreur de téléversement !</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Échec du téléversement. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Téléversement annulé !</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Téléversement annulé. Veuillez réessayer</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fichier en cours de téléversement...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Voulez-vous vraiment supprimer cette vidéo des éléments partagés ?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Cette action est irréversible et l’élément sera supprimé des éléments partagés de tous les participants connectés.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Voulez-vous vraiment supprimer ce lien web des éléments partagés ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Voulez-vous vraiment supprimer ce fichier des éléments partagés ?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Fichier zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Fichier texte brut</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Impossible de partager ce fichier</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Les fichiers de ce type ne peuvent pas être partagés. Veuillez choisir une vidéo, une image, un fichier audio, un document, un PDF ou un fichier zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Ce fichier est vide ou trop volumineux pour être partagé. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Ce fichier est introuvable ou ne peut pas être ouvert. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Partager un lien web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL du site web</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Ce lien web ne semble pas valide. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Ajouter le lien</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Impossible d’ajouter votre fichier pour le moment</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Un autre fichier est en cours de téléversement dans la session, veuillez attendre la fin du téléversement et réessayer.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Annotations désactivées</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Le mode modérateur est activé. Seuls le présentateur actuel et l’écran principal peuvent ajouter des annotations.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Présentation désactivée</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Le mode modérateur est activé. Les éléments partagés ne peuvent être présentés que depuis l’écran principal.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vue en grille est active, la présentation de cet élément est donc désactivée. Pour présenter cet élément, vous devez d’abord quitter la vue en grille.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Paramètres du proxy non utilisés</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Les paramètres du proxy enregistrés n&apos;ont pas pu être utilisés : %1. Tant qu&apos;ils ne fonctionnent pas, l&apos;application se connecte sans proxy. Les paramètres sont conservés ; ils seront de nouveau essayés lorsque le réseau changera et peuvent être vérifiés dans Paramètres.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>ils sont incomplets</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>le script de configuration automatique n&apos;a pas pu être téléchargé</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>le script de configuration automatique n&apos;a pas pu être exécuté (il contient des erreurs, ou il a pris trop de temps ou trop de mémoire)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>le proxy n&apos;a pas pu être joint</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>le proxy demande un nom d&apos;utilisateur et un mot de passe</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>le proxy n&apos;a pas accepté le nom d&apos;utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Le script de configuration automatique dépasse 4 Mio : il n&apos;a pas été utilisé.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>le script de configuration automatique dépasse 4 Mio</translation>
    </message>
</context>
</TS>
